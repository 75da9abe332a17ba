/*
 * Runs the floating window that lists the messages of the active form window's document and jumps
 * to the field of a chosen one. Window events, zoom, application state and changed messages do not
 * act directly: they start one short timer, whose end calls Sledz. Sledz then binds the window to
 * the current form window and document, refills the list, and decides whether to show, hide or
 * move itself. The flags maMiejsce_, zmienionyUklad_ and zamknieteRecznie_ carry from pass to pass
 * what the person or the layout did.
 */
#include "formwin/komunikaty/form_bledy.h"

#include "arvlib/controls/ikony.h"
#include "arvlib/controls/okna.h"
#include "arvlib/controls/polozenie_okna.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "formdoc/dokument/formularze.h"
#include "formdoc/program/dane_globalne.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/program/ustawienia.h"
#include "formwin/komunikaty/lista_komunikatow.h"
#include "formwin/komunikaty/miejsce_okna.h"
#include "formwin/komunikaty/okno_bledow.h"
#include "formwin/okna_formularzy.h"
#include "formwin/okno_formularza.h"
#include "formwin/widok/widok_formularza.h"
#include "platform/message_box.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QToolButton>
#include <QWindow>

#include <chrono>

namespace {

constexpr int kontekstPomocy = 902;

constexpr std::chrono::milliseconds zwlokaSledzenia(50);
constexpr int czasMiganiaTytuluMs = 10'000;

constexpr int margines = 4;
/// Allows for the frame, which the desktop adds only when the window is shown.
constexpr QMargins ramka(4, 32, 4, 8);
constexpr int odstepTytulu = 16;
constexpr int miejscNaPrzyciski = 7;

QToolButton* NowyPrzycisk(const char* ikona, const QString& podpowiedz) {
    constexpr QSize rozmiarIkony(24, 24);
    auto* przycisk = new QToolButton;
    przycisk->setIcon(Ikona(ikona));
    przycisk->setIconSize(rozmiarIkony);
    przycisk->setToolTip(podpowiedz);
    przycisk->setAccessibleName(podpowiedz);
    return przycisk;
}

} // namespace

Tform_bledy::Tform_bledy(QWidget* oknoGlowne)
    : QWidget(oknoGlowne, Qt::Tool), lista_(new TListaKomunikatow(this)), sledzenie_(this) {
    setObjectName("form_bledy");
    setToolTip("To jest lista błędów. Wskaż błąd i kliknij przycisk.");
    lista_->setObjectName("lista1");
    lista_->setToolTip("To jest spis błędów. Wskaż błąd i kliknij przycisk.");
    lista_->setFocus();

    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(margines, margines, margines, margines);
    uklad->addLayout(ZbudujPanel());
    uklad->addWidget(lista_);

    sledzenie_.setObjectName("Timer4");
    sledzenie_.setSingleShot(true);
    sledzenie_.setInterval(zwlokaSledzenia);
    PolaczZdarzenia();
    // Without a restored place maMiejsce_ is false, and the first ZejdzZDrogi chooses one.
    maMiejsce_ = (new PolozenieOkna(*this, PlikIniProgramu(), sekcjaUstawien))->Przywrocone();
}

Tform_bledy::~Tform_bledy() {
    // The list is a child and dies only in the QWidget destructor, after this class's members; a
    // selection signal from it then would run a lambda that uses them.
    lista_->disconnect(this);
    UstawDokument(nullptr);
}

QLayout* Tform_bledy::ZbudujPanel() {
    skok_ = NowyPrzycisk("idz_do", "Skok do pola z błędem");
    skok_->setObjectName("SpeedButton1");
    skok_->setEnabled(false);
    connect(skok_, &QToolButton::clicked, this, &Tform_bledy::SkoczDoPola);

    informacje_ = new QCheckBox("info");
    informacje_->setObjectName("CheckBox1");
    // clicked comes only from the person. toggled would also fire when WypelnijListe sets the box,
    // and refresh the list from within its own refresh.
    connect(informacje_, &QCheckBox::clicked, this, UstawInfoWBledach);

    QToolButton* pomoc = NowyPrzycisk("pomoc", "Pomoc");
    connect(pomoc, &QToolButton::clicked, this, [] { PokazPomocKontekstowa(kontekstPomocy); });
    UstawKontekstPomocy(*this, kontekstPomocy);

    auto* panel = new QVBoxLayout;
    panel->addWidget(skok_, 0, Qt::AlignHCenter);
    panel->addWidget(informacje_);
    panel->addStretch();
    panel->addWidget(pomoc, 0, Qt::AlignHCenter);
    return panel;
}

void Tform_bledy::PolaczZdarzenia() {
    connect(&sledzenie_, &QTimer::timeout, this, &Tform_bledy::Sledz);
    for (const auto sygnal : {&TZdarzeniaOkien::Aktywowano, &TZdarzeniaOkien::ZmienionoTytul})
        connect(&ZdarzeniaOkien(), sygnal, this, &Tform_bledy::ZaplanujSledzenie);
    connect(&ZdarzeniaOkien(), &TZdarzeniaOkien::Zamknieto, this, &Tform_bledy::ZaplanujSledzenie);
    connect(&ZdarzeniaOkien(), &TZdarzeniaOkien::ZmienionoStan, this, &Tform_bledy::PoZmianieUkladu);
    connect(qApp, &QApplication::applicationStateChanged, this, [this](Qt::ApplicationState stan) {
        // Kept as a flag for MaBycWidoczne, so the window hides while another application is in
        // front.
        aplikacjaAktywna_ = stan == Qt::ApplicationActive;
        ZaplanujSledzenie();
    });
    parentWidget()->installEventFilter(this);

    connect(lista_, &QListWidget::itemSelectionChanged, this,
            [this] { skok_->setEnabled(lista_->Wybrany().has_value()); });
    connect(lista_, &QListWidget::itemActivated, this, [this](QListWidgetItem* wiersz) {
        // The keyboard starts on the first line without selecting it.
        wiersz->setSelected(true);
        SkoczDoPola();
    });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &Tform_bledy::PokazMenu);
}

bool Tform_bledy::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // Besides the main window only the followed form window is watched. That one is not looked at here, for it may
    // be half destroyed already.
    if (obiekt == parentWidget()) {
        if (zdarzenie->type() == QEvent::WindowStateChange)
            ZaplanujSledzenie();
    }
    // Arranging the windows moves the page from under it, or another page beneath it.
    else if (zdarzenie->type() == QEvent::Move || zdarzenie->type() == QEvent::Resize)
        PoZmianieUkladu();
    // False lets the event go on to the watched window; this filter only listens.
    return false;
}

void Tform_bledy::PokazMenu(const QPoint& punkt) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(Ikona("idz_do"), "Idź do pola z błędem", this, &Tform_bledy::SkoczDoPola)
        ->setEnabled(skok_->isEnabled());
    QAction* informacje = menu->addAction("Pokazuj informacje", this, UstawInfoWBledach);
    informacje->setCheckable(true);
    informacje->setChecked(DaneGlobalne().InfoWBledach);
    menu->addAction(Ikona("zamknij"), "Zamknij okienko", this, &QWidget::close);
    menu->popup(mapToGlobal(punkt));
}

void Tform_bledy::SkoczDoPola() {
    const std::optional<tWierszKomunikatu> wiersz = lista_->Wybrany();
    if (wiersz)
        IdzDoPolaKomunikatu(wiersz->Pole, wiersz->Dokument, okno_);
}

void Tform_bledy::ZaplanujSledzenie() {
    // A running timer is not restarted, so a steady stream of calls cannot put the update off:
    // calls at 0, 20 and 40 ms give one run at about 50 ms.
    if (!sledzenie_.isActive())
        sledzenie_.start();
}

void Tform_bledy::PoZmianieUkladu() {
    zmienionyUklad_ = true;
    ZaplanujSledzenie();
}

// The order matters: the list must be filled before visibility is decided, because an empty list
// hides the window, and the title set along with it is measured when a place is chosen.
void Tform_bledy::Sledz() {
    if (TOknoFormularza* biezace = BiezaceOknoFormularza(); biezace != okno_) {
        // okno_ is a QPointer and reads null once the window is destroyed, so the filter is taken
        // only from a living one.
        if (okno_)
            okno_->removeEventFilter(this);
        okno_ = biezace;
        if (okno_)
            okno_->installEventFilter(this);
    }
    // Made anew on each pass, which keeps a single connection and follows the view that the window
    // has now.
    disconnect(zmianaSkali_);
    if (okno_)
        zmianaSkali_ = connect(&okno_->Widok(), &TWidokFormularza::OnZmianaSkali, this, &Tform_bledy::PoZmianieUkladu);
    UstawDokument(okno_ ? okno_->Dokument() : nullptr);
    const bool zmiana = WypelnijListe();
    // Closing this window clears the flag, so a set one means a new check before printing.
    if (zmiana || (dokument_ && dokument_->FlagaDokumentu()))
        zamknieteRecznie_ = false;

    if (!MaBycWidoczne()) {
        hide();
        return;
    }
    // This may hide the window to change its owner, so it has to come before the isVisible test,
    // which shows it again.
    UstawWlasciciela(*okno_->window());
    ZejdzZDrogi();
    if (!isVisible())
        PokazSie();
    // A minimized window still counts as visible, so it stays down and only calls for attention
    // when the list has changed.
    if (zmiana && isMinimized()) {
        platform::Beep();
        QApplication::alert(this, czasMiganiaTytuluMs);
    }
}

void Tform_bledy::UstawWlasciciela(const QWidget& wlasciciel) {
    // windowHandle is null until the native window exists.
    create();
    if (windowHandle()->transientParent() == wlasciciel.windowHandle())
        return;
    // The desktop reads the owner only as a window is shown.
    hide();
    windowHandle()->setTransientParent(wlasciciel.windowHandle());
}

void Tform_bledy::PokazSie() {
    PokazBezAktywacji(*this);
    // The messages often arrive together with a question, which must not end up under them.
    if (QWidget* dialog = AktywneOkno(); dialog && dialog != parentWidget())
        dialog->raise();
}

void Tform_bledy::UstawDokument(TCustomFormul* dokument) {
    disconnect(zmianaKomunikatow_);
    // Only another document lifts the closing by hand here; the same one, set again on each pass,
    // must leave it in force.
    if (dokument != dokument_)
        zamknieteRecznie_ = false;
    dokument_ = dokument;
    if (dokument_)
        zmianaKomunikatow_ =
            connect(dokument_, &TCustomFormul::ZmianaKomunikatow, this, &Tform_bledy::ZaplanujSledzenie);
}

bool Tform_bledy::WypelnijListe() {
    informacje_->setChecked(DaneGlobalne().InfoWBledach);
    setWindowTitle(TytulSpisuKomunikatow(dokument_));
    return lista_->UstawWiersze(SpisKomunikatow(dokument_));
}

bool Tform_bledy::MaBycWidoczne() const {
    return okno_ && !okno_->isMinimized() && !okno_->window()->isMinimized() && aplikacjaAktywna_ &&
           !zamknieteRecznie_ && lista_->count() > 0;
}

/// The window stays where the person left it, unless it hides the tool panel there, or a page has moved under it.
void Tform_bledy::ZejdzZDrogi() {
    // geometry leaves out the frame. A 300 by 200 window at (100, 100) is treated as 308 by 240 at
    // (96, 68).
    const QRect zajete = geometry().marginsAdded(ramka);
    const bool naStronie = zajete.intersects(ObszarStrony(*okno_)) || ZaslaniaInnaStrone(zajete, *okno_);
    // A placed window lying on a page is left alone until the layout changes, but one on the tool
    // panel moves at once.
    if (!maMiejsce_ || zajete.intersects(okno_->ObszarPaneluNarzedzi()) || (zmienionyUklad_ && naStronie))
        setGeometry(MiejsceOknaBledow(*okno_, SzerokoscTytulu()).marginsRemoved(ramka));
    maMiejsce_ = true;
    // Cleared even when nothing moved, so a window dragged onto a page later stays there.
    zmienionyUklad_ = false;
}

int Tform_bledy::SzerokoscTytulu() const {
    // The desktop writes captions in about this font, and beside them come its icon, three buttons and the gaps
    // between them.
    QFont czcionka = font();
    czcionka.setBold(true);
    // At a font height of 16 this adds 7 * 16 + 2 * 16 = 144 pixels to the caption.
    const int przyciski = miejscNaPrzyciski * QFontMetrics(czcionka).height() + 2 * odstepTytulu;
    return QFontMetrics(czcionka).horizontalAdvance(windowTitle()) + przyciski;
}

// Closing must hold against the next Sledz. A flag left set on the current document would clear
// zamknieteRecznie_ there and bring the window back, so the flags of all the listed documents are
// lowered, and a pending pass is cancelled.
void Tform_bledy::closeEvent(QCloseEvent* zdarzenie) {
    sledzenie_.stop();
    zamknieteRecznie_ = true;
    for (TFormularz* dokument : DokumentyKomunikatow(dokument_))
        dokument->UstawFlageDokumentu(false);
    zdarzenie->accept();
}
