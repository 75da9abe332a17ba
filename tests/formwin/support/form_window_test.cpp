/*
 * Sets up the frame that form windows open in and tears it down in an order that windows and
 * documents can bear. The constructor passes the MDI area and menu bar to UstawRameOkien before a
 * form is opened; OpenForm and OpenSet then open documents and hand back drivers once posted
 * events are handled. InNextDialog must be called before the step that opens the dialog, as that
 * step blocks.
 */
#include "tests/formwin/support/form_window_test.h"

#include "formdoc/dokument/formularze.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/zapis/odczyt_dokumentow.h"
#include "formdoc/zestaw/otwieranie_zestawu.h"
#include "formdoc/zestaw/zestaw_formul.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

FormWindowTest::FormWindowTest() : Frame(std::make_unique<QMainWindow>()) {
    auto* area = new QMdiArea;
    Frame->setCentralWidget(area);
    Frame->menuBar()->addMenu("&Pliki");
    QAction* placeholder = Frame->menuBar()->addAction("&Formularz");
    placeholder->setVisible(false);
    Frame->menuBar()->addMenu("&Okna");
    UstawRameOkien({area, Frame->menuBar(), placeholder});

    constexpr QSize frameSize(1000, 640);
    Frame->resize(frameSize);
    Frame->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Frame.get()));
}

FormWindowTest::~FormWindowTest() {
    // Deletions that windows have deferred are carried out before the sets and forms are released;
    // otherwise a window could outlive its document.
    Frame.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ZwolnijZestawyIFormularze();
}

FormDriver FormWindowTest::OpenForm(const QString& module, const QString& key, tFlagiOkna flags) {
    TFormularz* document = WczytajFormularz(module, key, podatnikDomyslny, rokPodatkowy);
    FormDriver form(OtworzOknoFormularza(document, {}, Frame.get(), flags));
    Settle();
    return form;
}

QList<FormDriver> FormWindowTest::OpenSet(const QString& taxReturn, const QStringList& annexes) {
    QList<FormDriver> forms;
    OtworzZestaw({.Zeznanie = taxReturn, .Zalaczniki = annexes}, {.Otworz = [&forms](TFormularz& document) {
                     forms << FormDriver(OtworzOknoFormularza(&document, document.DajOpis()));
                 }});
    Settle();
    return forms;
}

void FormWindowTest::InNextDialog(std::function<void(QDialog&)> work) {
    // With its default interval of 0 the timer also fires inside the dialog's own event loop,
    // while the caller is blocked. It stops before the work runs, which may itself handle events
    // and must not be entered twice.
    auto* watch = new QTimer(Frame.get());
    QObject::connect(watch, &QTimer::timeout, [this, watch, work = std::move(work)] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            watch->stop();
            work(*dialog);
            // There is no window manager to do it.
            Frame->activateWindow();
        }
    });
    watch->start();
}
