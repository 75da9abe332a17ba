/*
 * Shows the page about the edition in a frameless window, in one of two ways. Before the about box
 * it is modal and has a button. At start it does not block: a timer closes it, a filter on the
 * whole application lets a click in any window close it, and a key pressed in it is passed on to
 * the control that would otherwise have had it. oknoEdycji holds the one window and turns null by
 * itself when that is deleted.
 */
#include "shell/okienka/okno_edycji.h"

#include "arvlib/controls/ikony.h"
#include "arvlib/controls/okna.h"
#include "arvlib/core/archiwum_hta.h"
#include "dialogs/pomoc/widok_stron.h"
#include "formdoc/program/katalogi.h"
#include "platform/fonts.h"
#include "platform/paths.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <chrono>

namespace {

constexpr std::chrono::seconds czasPokazu{5};
constexpr int szerokoscStrony = 400;
constexpr int pismoStrony = 12;

/// These keys are meant for the window in front, and would close or confirm the dialog behind it.
bool TylkoZamyka(const QKeyEvent& klawisz) {
    return QList<int>{Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}.contains(klawisz.key());
}

class Tform_EdycjaDla : public QDialog {
public:
    Tform_EdycjaDla(bool oProgramie, QWidget* rodzic)
        : QDialog(rodzic, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), widok_(new TWidokStron) {
        setWindowTitle("Wersja");
        setAttribute(Qt::WA_DeleteOnClose);
        // Closing this page must not count as closing the program's last window.
        setAttribute(Qt::WA_QuitOnClose, false);
        PrzygotujWidok();

        auto* uklad = new QVBoxLayout(this);
        uklad->setSizeConstraint(QLayout::SetFixedSize);
        uklad->addWidget(widok_);
        // Both branches come after the layout is set, because DodajPrzycisk adds to it.
        if (oProgramie)
            DodajPrzycisk();
        else
            UstapPracy();
        WysrodkujNaEkranie(*this);
    }

protected:
    // Typing "a" closes the window and still writes the letter in the field behind, while Enter
    // only closes. Deletion after accept() is deferred, so the members can still be read. The
    // event itself ends with this call, hence the clone, which postEvent takes over. Before the
    // about box adresatKlawiszy_ is null and nothing is passed on.
    void keyPressEvent(QKeyEvent* klawisz) override {
        accept();
        if (adresatKlawiszy_ && !TylkoZamyka(*klawisz))
            QApplication::postEvent(adresatKlawiszy_, klawisz->clone());
    }

    void mousePressEvent(QMouseEvent* zdarzenie) override {
        if (zdarzenie->button() == Qt::LeftButton)
            accept();
    }

    /// Any click closes the window, unless it hits a link on the page.
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        // Qt also sends a press to the window object under the widget, which is skipped here. At
        // start the page's viewport is watched twice, by its own filter and by the application's;
        // once the first has closed the window, the visibility test stops the second.
        if (zdarzenie->type() != QEvent::MouseButtonPress || !obiekt->isWidgetType() || !isVisible())
            return false;
        auto* klikniecie = static_cast<QMouseEvent*>(zdarzenie);
        // The position is relative to the widget that was hit, so anchorAt is asked only for the
        // page's own viewport.
        if (obiekt != widok_->viewport() || widok_->anchorAt(klikniecie->pos()).isEmpty())
            mousePressEvent(klikniecie);
        // The click goes on to its target, so a button in another window still works.
        return false;
    }

    /// The windows that open at start would take the key that is to close this one.
    void changeEvent(QEvent* zdarzenie) override {
        // No active window at all means that the person went to another program, and then the
        // keyboard is not taken back.
        const bool oddaneInnemuOknu = QApplication::activeWindow() && !isActiveWindow();
        if (zdarzenie->type() == QEvent::ActivationChange && oddaneInnemuOknu && isVisible() &&
            !QApplication::activeModalWidget()) {
            // Keys go where the person sees them going.
            raise();
            activateWindow();
        }
        QDialog::changeEvent(zdarzenie);
    }

private:
    void DodajPrzycisk() {
        auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok);
        przyciski->setCenterButtons(true);
        przyciski->button(QDialogButtonBox::Ok)->setIcon(Ikona("ok"));
        connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
        layout()->addWidget(przyciski);
    }

    /// At start the window goes by itself, and costs the person who does not wait for that no key and no click.
    void UstapPracy() {
        auto* zegar = new QTimer(this);
        zegar->callOnTimeout(this, &QDialog::accept);
        // The timer would repeat, but it belongs to the window and goes with it.
        zegar->start(czasPokazu);

        qApp->installEventFilter(this);
        adresatKlawiszy_ = QApplication::focusWidget();
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* kontrolka) {
            // Focus lost to nothing, or moved into this window, leaves the last control outside it
            // as the receiver.
            if (kontrolka && kontrolka->window() != this)
                adresatKlawiszy_ = kontrolka;
        });
    }

    void PrzygotujWidok() {
        widok_->setFont(QFont(platform::FontFamily("Times New Roman CE"), pismoStrony));
        // Keys must reach keyPressEvent of the dialog and not scroll the page.
        widok_->setFocusPolicy(Qt::NoFocus);
        widok_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        widok_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        widok_->viewport()->installEventFilter(this);
        widok_->UstawZrodlo({.Katalog = KatalogHtml(), .Filtrowane = true});
        widok_->Przejdz(stronaEdycji);

        // The page has to be loaded by now: its height follows from this width. The frame is added
        // on both sides, so a frame of 1 adds 2 each way, and nothing is cut off although the
        // scroll bars are switched off.
        widok_->document()->setTextWidth(szerokoscStrony);
        widok_->setFixedSize(widok_->document()->size().toSize() + QSize(2, 2) * widok_->frameWidth());
    }

    TWidokStron* widok_;
    QPointer<QWidget> adresatKlawiszy_; ///< what would have the keyboard without this window
};

QPointer<Tform_EdycjaDla> oknoEdycji;

} // namespace

void PokazEdycje(bool oProgramie, QWidget* rodzic) {
    if (!QFileInfo::exists(platform::FindPath(KatalogHtml() + stronaEdycji)))
        return;
    // An earlier window is replaced, so there is at most one; deleting null does nothing.
    delete oknoEdycji;
    oknoEdycji = new Tform_EdycjaDla(oProgramie, rodzic ? rodzic : AktywneOkno());
    if (oProgramie)
        oknoEdycji->exec();
    else
        oknoEdycji->show();
}

QWidget* OknoEdycji() {
    return oknoEdycji;
}
