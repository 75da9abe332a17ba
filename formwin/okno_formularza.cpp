/*
 * Runs one form window from construction through activation to the release of its document.
 * Activation comes from Qt's state changes, from the desktop for a stand-alone window, or from
 * Aktywuj, and all three meet in PoAktywacji, which merges the menu and makes the window current.
 * Closing asks its questions first, then closes the annexes' windows, then detaches the document
 * and frees it if nothing else holds it. A null Dokument() marks a closed window, whose widget can
 * still receive events until it is deleted.
 */
#include "formwin/okno_formularza.h"

#include "arvlib/controls/ikony.h"
#include "arvlib/controls/okna.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "formdoc/dokument/formularze.h"
#include "formdoc/zestaw/zestaw_formul.h"
#include "formwin/boards/okno_plansz.h"
#include "formwin/edycja/edycja_pol.h"
#include "formwin/edycja/pomoc_pola.h"
#include "formwin/edycja/zgoda_na_edycje.h"
#include "formwin/lista_okien.h"
#include "formwin/miejsca_okien.h"
#include "formwin/polecenia/polecenia_okna.h"
#include "formwin/print/wydruk.h"
#include "formwin/rama_okien.h"
#include "formwin/widok/mysz_widoku.h"
#include "formwin/widok/widok_formularza.h"
#include "formwin/zamykanie_okien.h"
#include "platform/message_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QTimer>

#include <utility>

namespace {

constexpr int kontekstPomocy = 100;
constexpr QSize najmniejszyWidok{300, 120};

/// The desktop's key for closing a window is the one that prints here.
void ZamykajTylkoCtrlF4(const QMenu& menuOkna) {
    for (QAction* akcja : menuOkna.actions()) {
        if (akcja->shortcuts().contains(Qt::CTRL | Qt::Key_W))
            akcja->setShortcut(Qt::CTRL | Qt::Key_F4);
    }
}

} // namespace

TOknoFormularza::TOknoFormularza(TCustomFormul& dokument, tFlagiOkna flagi)
    : flagi_(flagi), widok_(new TWidokFormularza) {
    setObjectName("OknoFormularza");
    setAccessibleName("Okno formularza");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(Ikona("formularz"));
    setWidget(widok_);
    UstawKontekstPomocy(*this, kontekstPomocy);
    ZamykajTylkoCtrlF4(*systemMenu());

    widok_->setMinimumSize(najmniejszyWidok);
    widok_->viewport()->setToolTip(
        "To jest rysunek strony formularza. Pokaż pole i kliknij myszką lub naciśnij [CTRL]+[P]");
    widok_->UstawDokument(&dokument);
    widok_->UstawEdycje(dokument.Edycja && !flagi.testFlag(tFlagaOkna::TylkoPodglad));
    edycja_ = std::make_unique<TEdycjaPol>(*widok_);
    mysz_ = std::make_unique<TMyszWidoku>(*widok_);
    polecenia_ = std::make_unique<TPoleceniaOkna>(*this);

    connect(mysz_.get(), &TMyszWidoku::OnPoleClick, edycja_.get(), &TEdycjaPol::KliknijPole);
    connect(edycja_.get(), &TEdycjaPol::PrzedPytaniem, this, &TOknoFormularza::Aktywuj);
    connect(this, &QMdiSubWindow::windowStateChanged, this, &TOknoFormularza::PoZmianieStanu);
    // Last, because whoever finds the window in the list may call Edycja() or Polecenia(), which
    // must exist by then.
    DopiszOkno(*this);
}

TOknoFormularza::~TOknoFormularza() {
    // The base destructor runs after this class's members are gone, and a state change there must
    // not reach them.
    disconnect(this, &QMdiSubWindow::windowStateChanged, this, &TOknoFormularza::PoZmianieStanu);
    ZamknijWydrukFormularza(Dokument());
    // Does nothing after a normal close; it serves a window destroyed without one, for instance
    // with its parent.
    ZwolnijFormularzOkna();
}

TCustomFormul* TOknoFormularza::Dokument() const {
    return widok_->Dokument();
}

QRect TOknoFormularza::ObszarPaneluNarzedzi() const {
    return NaEkranie(polecenia_->PanelNarzedzi());
}

QSize TOknoFormularza::sizeHint() const {
    return widok_->sizeHint().grownBy(contentsMargins());
}

void TOknoFormularza::Aktywuj() {
    // For a subwindow, window() is the main window. Only the minimized bit is cleared, so a
    // maximized one comes back maximized.
    if (window()->isMinimized())
        window()->setWindowState(window()->windowState() & ~Qt::WindowMinimized);
    if (isMinimized())
        showNormal();
    if (mdiArea())
        mdiArea()->setActiveSubWindow(this);
    raise();
    // The person who types on the boards stays there.
    if (const QWidget* plansze = PlanszeOkna(this); !plansze || plansze != QApplication::activeWindow())
        activateWindow();
    widok_->setFocus();
    // Called directly, since a window that is active already gets no state change from Qt.
    PoAktywacji();
}

void TOknoFormularza::ScalMenu(bool scal) {
    QMenu* menu = flagi_.testFlag(tFlagaOkna::BezMenu) ? nullptr : &polecenia_->Menu();
    // A window flagged BezMenu clears the bar when it merges. On the way out only the menu's own
    // window removes it, so closing a window in the background keeps the active one's menu.
    if (scal || ScalonyMenu() == menu)
        UstawScaloneMenu(scal ? menu : nullptr);
}

void TOknoFormularza::PoZmianieStanu(Qt::WindowStates poprzedni, Qt::WindowStates nowy) {
    // Only the bits that differ count: going from active to active and maximized leaves the
    // maximized bit, so ZmienionoStan is sent and PoAktywacji is not run.
    const Qt::WindowStates zmiana = poprzedni ^ nowy;
    if (!Dokument())
        return;
    if (zmiana.testFlag(Qt::WindowActive) && nowy.testFlag(Qt::WindowActive))
        PoAktywacji();
    if (zmiana.testAnyFlags(Qt::WindowMinimized | Qt::WindowMaximized))
        emit ZdarzeniaOkien().ZmienionoStan(this);
}

void TOknoFormularza::PoAktywacji() {
    if (!Dokument())
        return;
    // The menu stays merged while a dialog is in front, or the bar would jump at every question.
    if (mdiArea())
        ScalMenu(true);
    if (!isMinimized() && !widok_->isAncestorOf(window()->focusWidget()))
        widok_->setFocus();
    UstawBiezaceOkno(*this);
}

void TOknoFormularza::changeEvent(QEvent* zdarzenie) {
    QMdiSubWindow::changeEvent(zdarzenie);
    // Qt sends change events during construction and after closing too, when the window is not in
    // the list.
    if (!JestOknoFormularza(this))
        return;
    if (zdarzenie->type() == QEvent::WindowTitleChange)
        emit ZdarzeniaOkien().ZmienionoTytul(this);
    if (zdarzenie->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
        PoAktywacji();
}

void TOknoFormularza::focusInEvent(QFocusEvent* zdarzenie) {
    QMdiSubWindow::focusInEvent(zdarzenie);
    if (!isMinimized())
        widok_->setFocus();
}

void TOknoFormularza::showEvent(QShowEvent* zdarzenie) {
    QMdiSubWindow::showEvent(zdarzenie);
    if (std::exchange(pokazane_, true) || !Dokument() || !Dokument()->WersjaTestowa())
        return;
    // Waits for the event loop with a copy of the name, because the document may be gone by then.
    QTimer::singleShot(0, this, [nazwa = Dokument()->DajParamFormul().PelnaNazwaFormularza] {
        platform::ShowInformation("Formularz " + nazwa + " to wersja testowa !");
    });
}

void TOknoFormularza::WykonajProcedurePola() {
    if (!edycja_->Pole() || !edycja_->ZapiszBiezace())
        return;
    const auto wykonaj = [](void* okno, quint16, const QString& polecenie) {
        return static_cast<TOknoFormularza*>(okno)->WykonajPolecenie(polecenie);
    };
    // `this` travels as void* and is cast back to exactly TOknoFormularza, so a pointer to a base
    // class must not take its place.
    edycja_->WDialogu([&] { Dokument()->WykonajProcedurePola(edycja_->Pole().Klucz, {wykonaj, this}); });
}

std::intptr_t TOknoFormularza::WykonajPolecenie(const QString& polecenie) {
    if (!Dokument())
        return 0;
    const QString slowo = polecenie.section(' ', 0, 0).toUpper();
    if (slowo == polecenieUchwytOkna)
        return ZAdresu(static_cast<QWidget*>(this));
    if (slowo == polecenieDanePol)
        return widok_->BlokDanych();
    if (slowo == polecenieDokument)
        return ZAdresu(Dokument());
    if (slowo == polecenieOkno)
        return ZAdresu(this);
    // 1 means that changes are forbidden; 0 means allowed, and is also the answer to an unknown
    // command.
    if (slowo == polecenieCzyZakazZmian)
        return ZapytajOZgodeNaEdycje(Widok()) ? 0 : 1;
    if (slowo == poleceniePomocPola)
        PokazPomocPolaModalnie(*edycja_);
    return 0;
}

void TOknoFormularza::closeEvent(QCloseEvent* zdarzenie) {
    // ZamknijBezPytania gets here with the document already released, so no question is asked.
    if (Dokument() && !CzyZamknacOkno(*this)) {
        zdarzenie->ignore();
        return;
    }
    ZakonczZZalacznikami();
    QMdiSubWindow::closeEvent(zdarzenie);
}

void TOknoFormularza::ZamknijBezPytania() {
    ZakonczZZalacznikami();
    close();
}

void TOknoFormularza::ZakonczZZalacznikami() {
    // The annexes go first, while this window still has the document by which its set is found. An
    // annex finds no annexes of its own, which ends the recursion.
    for (TOknoFormularza* zalacznik : OknaZalacznikow(*this))
        zalacznik->ZamknijBezPytania();
    ZwolnijFormularzOkna();
}

// The order matters. The place is kept under the document's form name, so before the view lets go
// of it. The window leaves the list before the signal, so that listeners no longer find it there,
// and before the set's remaining windows are counted. A repeated call returns at the null
// document.
void TOknoFormularza::ZwolnijFormularzOkna() {
    TCustomFormul* dokument = Dokument();
    if (!dokument)
        return;
    ZapamietajMiejsceOkna(*this);
    ScalMenu(false);
    widok_->UstawDokument(nullptr);
    WykreslOkno(*this);
    emit ZdarzeniaOkien().Zamknieto(this, dokument);

    // A set goes with its last window, and a print dialog frees the document that it still holds.
    if (TZestawFormul* zestaw = ZestawFormularza(dokument)) {
        // While another window of the set is open, this document stays live in the set.
        if (OknaZestawu(*zestaw).isEmpty())
            ZwolnijZestawZDokumentami(zestaw);
    } else if (!MaWydruk(dokument)) {
        ZwolnijFormularz(dokument);
    }
}
