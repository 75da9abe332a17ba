/*
 * Finds, places, reveals and scales windows, and makes the button row of a dialog.
 * PrzejdzDoKontrolki() builds on PokazKontrolke(), which climbs from page to page with
 * DajStroneNotesu() and then scrolls the areas around the control. The functions keep no state of
 * their own and work directly on the widgets they are given.
 */
#include "arvlib/controls/okna.h"

#include "arvlib/controls/ikony.h"
#include "arvlib/core/flagi.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>

#include <algorithm>

// A modal window comes first because it blocks the others. The search through the top-level
// windows matters when no window of the program is active, as when another program has the focus.
QWidget* AktywneOkno() {
    if (QWidget* modalne = QApplication::activeModalWidget())
        return modalne;
    if (QWidget* aktywne = QApplication::activeWindow())
        return aktywne;
    for (QWidget* okno : QApplication::topLevelWidgets()) {
        if (okno->isVisible() && okno->inherits("QMainWindow"))
            return okno;
    }
    return nullptr;
}

QRect NaEkranie(const QWidget& kontrolka) {
    return {kontrolka.mapToGlobal(QPoint()), kontrolka.size()};
}

void WysrodkujNaEkranie(QWidget& okno) {
    // Applies a pending layout now; done later, it could resize the window and leave it off
    // centre.
    if (okno.layout())
        okno.layout()->activate();
    const QScreen* ekran = (okno.parentWidget() ? *okno.parentWidget() : okno).screen();
    okno.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, okno.size(), ekran->availableGeometry()));
}

void PokazBezAktywacji(QWidget& okno) {
    okno.setAttribute(Qt::WA_ShowWithoutActivating);
    okno.show();
}

QWidget* DajStroneNotesu(QWidget& kontrolka) {
    // A widget that is not a window has a parent, so the climb cannot meet null. Pages of a tab
    // widget are found too, since it keeps them in a QStackedWidget.
    for (QWidget* strona = &kontrolka; !strona->isWindow(); strona = strona->parentWidget()) {
        if (qobject_cast<QStackedWidget*>(strona->parentWidget()))
            return strona;
    }
    return nullptr;
}

void PokazKontrolke(QWidget& kontrolka) {
    // Goes on from the stack, not from the page, which would be found again without end.
    for (QWidget* strona = DajStroneNotesu(kontrolka); strona; strona = DajStroneNotesu(*strona->parentWidget())) {
        auto* notes = static_cast<QStackedWidget*>(strona->parentWidget());
        // A tab widget's tabs do not follow its stack.
        if (auto* zakladki = qobject_cast<QTabWidget*>(notes->parentWidget()))
            zakladki->setCurrentWidget(strona);
        else
            notes->setCurrentWidget(strona);
    }
    // Only now, because a page gets its size when it is first shown.
    for (QWidget* rodzic = kontrolka.parentWidget(); rodzic; rodzic = rodzic->parentWidget()) {
        // Inner areas scroll before outer ones, so that each outer one sees the control at its new
        // place.
        if (auto* przewijany = qobject_cast<QScrollArea*>(rodzic); przewijany && przewijany->widget())
            przewijany->ensureWidgetVisible(&kontrolka);
    }
}

void PrzejdzDoKontrolki(QWidget& kontrolka) {
    PokazKontrolke(kontrolka);
    // With the Tab reason a line edit also selects its text.
    kontrolka.setFocus(Qt::TabFocusReason);
}

void SkalujOkno(QWidget& okno) {
    constexpr int sredniEkran = 800;
    constexpr int duzyEkran = 1000;
    constexpr qreal skalaSredniego = 1.2;
    constexpr qreal skalaDuzego = 1.55;
    const QSizeF ekran = okno.screen()->availableSize();
    if (!SkalowanieOkien || ekran.width() < sredniEkran)
        return;
    const QSizeF rozmiar = okno.sizeHint().expandedTo({1, 1});
    const qreal zadana = ekran.width() > duzyEkran ? skalaDuzego : skalaSredniego;
    // The font grows no further than the screen allows: a dialog of 1000 by 600 on 1280 by 800
    // gets min(1.55, 1.28, 1.33) = 1.28, so 10 points become 12.8. A dialog wider or higher than
    // the screen gets a factor below 1.
    const qreal skala = std::min({zadana, ekran.width() / rozmiar.width(), ekran.height() / rozmiar.height()});
    QFont czcionka = okno.font();
    // Taken from fontInfo() because a font set in pixels reports its point size as -1.
    czcionka.setPointSizeF(okno.fontInfo().pointSizeF() * skala);
    okno.setFont(czcionka);
}

QDialogButtonBox* PrzyciskiDialogu(QDialog& dialog, const QString& napisAkceptacji) {
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton* akceptuj = przyciski->button(QDialogButtonBox::Ok);
    akceptuj->setObjectName("OKBtn");
    akceptuj->setText(napisAkceptacji);
    akceptuj->setIcon(Ikona("ok"));
    akceptuj->setDefault(true);
    QPushButton* anuluj = przyciski->button(QDialogButtonBox::Cancel);
    anuluj->setObjectName("CancelBtn");
    // A key that two buttons share presses neither.
    anuluj->setText(napisAkceptacji.startsWith("&A") ? "Anuluj" : "&Anuluj");
    anuluj->setIcon(Ikona("anuluj"));
    QObject::connect(przyciski, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return przyciski;
}
