/*
 * Keeps at most one window of boards open, tied to one form window. OtworzPlansze builds the board
 * from the stream first and then the window around it; an empty or damaged stream still gives a
 * window, with a label in place of the board. The constructor adds the content and the command
 * panel, then makes the window follow its form window's title, activation and closing. Closing
 * commits the field being edited and returns the person to the form. The pointer otwarte is the
 * shared state that decides whether a request opens a window, raises it or is refused.
 */
#include "formwin/boards/okno_plansz.h"

#include "arvlib/controls/ikony.h"
#include "arvlib/controls/polozenie_okna.h"
#include "arvlib/controls/teksty_okna.h"
#include "contract/modul.h"
#include "formdoc/dokument/custom_formul.h"
#include "formdoc/program/katalogi.h"
#include "formwin/boards/plansza.h"
#include "formwin/boards/pola_planszy.h"
#include "formwin/boards/polecenia_plansz.h"
#include "formwin/boards/strumien.h"
#include "formwin/edycja/edycja_pol.h"
#include "formwin/edycja/pomoc_pola.h"
#include "formwin/okno_formularza.h"
#include "platform/message_box.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <utility>

namespace {

constexpr QSize najmniejszyRozmiar{477, 355};
constexpr char sekcjaPolozenia[] = "form_plansze";

// Cleared in closeEvent, not just by the destructor: with WA_DeleteOnClose the object lives on
// until the event loop deletes it.
QPointer<Tform_planszeFormul> otwarte;

} // namespace

Tform_planszeFormul::Tform_planszeFormul(TOknoFormularza& okno, std::unique_ptr<Tform_planszeFormul_res> plansza)
    : QWidget(&okno, Qt::Dialog), okno_(okno), plansza_(plansza.release()) {
    setObjectName("form_planszeFormul");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(Ikona("plansza"));
    setWindowTitle(okno.windowTitle());

    constexpr int odstep = 4;
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(odstep, odstep, odstep, odstep);
    uklad->setSpacing(odstep);
    // Zawartosc sets pola_, so it must run before the command panel below receives that pointer.
    QWidget* zawartosc = Zawartosc();
    zawartosc->setObjectName("Panel1");
    uklad->addWidget(zawartosc, 1);
    uklad->addWidget(new TPoleceniaPlansz(*this, okno, pola_));
    IdzZaOknemFormularza();

    const QRect ekran = okno.screen()->availableGeometry();
    // The screen has the last word over the smallest size: a hint of 400x600 on a free area of
    // 1280x560 gives 477x560.
    resize(sizeHint().expandedTo(najmniejszyRozmiar).boundedTo(ekran.size()));
    if (!(new PolozenieOkna(*this, PlikIniProgramu(), sekcjaPolozenia, PolozenieOkna::Zakres::Pozycja))->Przywrocone())
        move(ekran.center() - rect().center());
    // The place was kept for another form's boards, which may have been narrower. Before the window is shown its
    // frame is unknown, and a move would take the inner corner for the frame's: only the inner rectangle is moved.
    QRect polozenie = geometry();
    // The left edge wins when both cannot fit. With a screen from 0 to 1919 and a window 800 wide,
    // a kept left of 1500 becomes 1119; a window 1920 wide would get -1, which max turns into 0.
    polozenie.moveLeft(std::max(ekran.left(), std::min(polozenie.left(), ekran.right() - polozenie.width())));
    polozenie.moveTop(std::max(ekran.top(), std::min(polozenie.top(), ekran.bottom() - polozenie.height())));
    if (polozenie != geometry())
        setGeometry(polozenie);
}

// Without a board pola_ stays null, which the other methods test, and the shortcuts that use
// plansza_ are not made.
QWidget* Tform_planszeFormul::Zawartosc() {
    if (!plansza_) {
        auto* brak = new QLabel("Brak definicji planszy");
        brak->setAlignment(Qt::AlignCenter);
        return brak;
    }
    pola_ = new TPolaPlanszy(*plansza_, okno_.Edycja());
    connect(plansza_, &Tform_planszeFormul_res::Pomoc, this,
            [this](const QString& temat) { PokazPomocPola(okno_.Edycja(), temat); });
    // Not the standard keys: with those, X11's Ctrl+Shift+Tab gets through to the main window and turns its forms.
    new QShortcut(Qt::CTRL | Qt::Key_Tab, this, [this] { plansza_->PrzejdzOZakladki(1); });
    new QShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, this, [this] { plansza_->PrzejdzOZakladki(-1); });
    return plansza_;
}

void Tform_planszeFormul::IdzZaOknemFormularza() {
    connect(&okno_, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    connect(&ZdarzeniaOkien(), &TZdarzeniaOkien::Zamknieto, this, [this](const TOknoFormularza* zamkniete) {
        if (zamkniete == &okno_)
            close();
    });
    // Kept above the whole frame, they would cover the form that the person turned to: they go behind with theirs.
    connect(&ZdarzeniaOkien(), &TZdarzeniaOkien::Aktywowano, this, [this](const TOknoFormularza* aktywne) {
        if (aktywne != &okno_ && isVisible()) {
            // Set only when the window is hidden here, so that the return of its form brings back
            // nothing else. The exchange clears it at once.
            schowane_ = true;
            hide();
        } else if (aktywne == &okno_ && std::exchange(schowane_, false)) {
            // The form window has just been activated and must keep the keyboard, so the boards
            // reappear without taking it.
            setAttribute(Qt::WA_ShowWithoutActivating);
            show();
            setAttribute(Qt::WA_ShowWithoutActivating, false);
        }
    });
}

void Tform_planszeFormul::Aktywuj() {
    schowane_ = false;
    showNormal();
    raise();
    activateWindow();
    if (pola_)
        pola_->Zacznij();
}

// The field becomes current before Aktywuj, whose Zacznij then finds it current and does not start
// from the first one.
bool Tform_planszeFormul::IdzDoPola(TNrPola klucz) {
    if (!pola_ || !pola_->IdzDo(klucz))
        return false;
    Aktywuj();
    return true;
}

void Tform_planszeFormul::changeEvent(QEvent* zdarzenie) {
    QWidget::changeEvent(zdarzenie);
    // The menu and the message window follow the form that is being filled in.
    if (zdarzenie->type() == QEvent::ActivationChange && QApplication::activeWindow() == this && okno_.Dokument() &&
        BiezaceOknoFormularza() != &okno_)
        okno_.Aktywuj();
}

void Tform_planszeFormul::closeEvent(QCloseEvent* zdarzenie) {
    // From here on PlanszeOkna gives null for this form, even while the commit and the activation
    // below are running.
    if (otwarte == this)
        otwarte = nullptr;
    if (okno_.Dokument()) {
        // A faulty text waits in the editor on the page.
        okno_.Edycja().ZapiszBiezace(tPrzyBledzie::Zostaw);
        okno_.Aktywuj();
    }
    QWidget::closeEvent(zdarzenie);
}

void OtworzPlansze(TOknoFormularza& okno) {
    if (okno.Dokument())
        OtworzPlansze(okno, okno.Dokument()->Modul().Zasob(zasobPlansz));
}

void OtworzPlansze(TOknoFormularza& okno, QByteArrayView strumien) {
    // A second request for the same form raises the window that is open, and one for another form
    // is only told why it is refused.
    if (otwarte) {
        if (PlanszeOkna(&okno))
            otwarte->Aktywuj();
        else
            platform::ShowInformation("Nie można otworzyć jednocześnie wielu plansz !");
        return;
    }

    std::unique_ptr<Tform_planszeFormul_res> plansza;
    try {
        // When the constructor throws, or the stream is empty, plansza stays null and the window
        // below shows the label instead.
        if (!strumien.isEmpty())
            plansza = std::make_unique<Tform_planszeFormul_res>(strumien, [&okno](quint16 pole) {
                return okno.Dokument()->ProstokatPola(IdPola(pole)).IloscLinii > 1;
            });
    } catch (const EBladPlanszy&) {
        const TARVResTx tx{"Błąd tworzenia planszy.\r\nZamknij inne plansze oraz okna programu i spróbuj jeszcze raz."};
        platform::ShowError(tx.Tekst(1));
    }
    if (!okno.Dokument())
        return;
    otwarte = new Tform_planszeFormul(okno, std::move(plansza));
    otwarte->Aktywuj();
}

// A null argument gives null as well, since the address of the window's form is never null.
Tform_planszeFormul* PlanszeOkna(const TOknoFormularza* okno) {
    return otwarte && &otwarte->OknoFormularza() == okno ? otwarte.data() : nullptr;
}
