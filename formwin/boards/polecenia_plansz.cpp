/*
 * Builds the side panel and the popup menu of the boards window from commands that belong to the
 * form window. Menu entries copy its actions, found by name, and the field commands run the
 * buttons of its editing. Both kinds go through Wykonaj, which first makes the focused control's
 * field current and afterwards brings the boards up to date. The menu must be built before the
 * panel, whose buttons look up their actions in it. Odswiez follows the current field and enables
 * what applies to it.
 */
#include "formwin/boards/polecenia_plansz.h"

#include "arvlib/controls/ikony.h"
#include "arvlib/controls/lampka.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "formwin/boards/pola_planszy.h"
#include "formwin/edycja/edycja_pol.h"
#include "formwin/edycja/panel_pola.h"
#include "formwin/okno_formularza.h"
#include "formwin/polecenia/polecenia_okna.h"
#include "formwin/print/wydruk.h"
#include "formwin/widok/widok_formularza.h"

#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kontekstPomocy = 19025;

QAction* PolecenieOkna(const TOknoFormularza& okno, const QString& nazwa) {
    return okno.Polecenia().Menu().findChild<QAction*>(nazwa);
}

// CzyJest is asked only when the button is known and some field is current; otherwise the answer
// is false.
bool PoleMaPrzycisk(const TOknoFormularza& okno, const QString& nazwa) {
    const tPrzyciskPola* przycisk = okno.Edycja().Przycisk(nazwa);
    return przycisk && okno.Edycja().Pole() && przycisk->CzyJest(okno.Edycja().Pole());
}

} // namespace

// NowePoleceniePola already runs in this list and uses plansze_, so plansze_ must be declared
// before the three actions. Without a board pola is null, and the commands then work on the form
// window's current field.
TPoleceniaPlansz::TPoleceniaPlansz(QWidget& plansze, TOknoFormularza& okno, TPolaPlanszy* pola)
    : plansze_(plansze), okno_(okno), pola_(pola), menu_(new QMenu(&plansze)), lampkaNotatki_(new TLED(this)),
      data_(NowePoleceniePola("button_data", {}, {Qt::CTRL | Qt::Key_D})),
      pomocPola_(NowePoleceniePola("button_pomoc", {}, {})),
      funkcje_(NowePoleceniePola("button_funkcje", "Otwórz ...", {Qt::Key_F6, Qt::Key_F2})) {
    setObjectName("Panel3");
    ZbudujMenu();
    ZbudujPanel();
    // For a form without help of its own.
    UstawKontekstPomocy(plansze, kontekstPomocy);

    // Lets eventFilter notice when a modal window blocks the boards.
    plansze.installEventFilter(this);
    plansze.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&plansze, &QWidget::customContextMenuRequested, menu_,
            [this](QPoint punkt) { menu_->popup(plansze_.mapToGlobal(punkt)); });
    // The empty point is the window's top left corner, as there is no click to place the menu by.
    new QShortcut(Qt::Key_F10, &plansze, [this] { menu_->popup(plansze_.mapToGlobal(QPoint())); });

    connect(&okno.Edycja(), &TEdycjaPol::OnUstawPole, this, &TPoleceniaPlansz::Odswiez);
    connect(&okno.Widok(), &TWidokFormularza::ZmianaInteraktywnosci, this, &TPoleceniaPlansz::Odswiez);
    Odswiez();
}

void TPoleceniaPlansz::ZbudujMenu() {
    menu_->setObjectName("PopupMenu1");
    DodajPolecenieOkna("Odblokujedycje", "Odblokuj edycję formularza");
    menu_->addSeparator();
    DodajPolecenieOkna("Iddo1", "&Idź do pola", Qt::CTRL | Qt::Key_P);
    DodajPolecenieOkna("Notatki1", "Notat&ki");
    menu_->addSeparator();
    DodajPolecenieOkna("PomocDlaFormul", "Pomoc dla formularza", Qt::Key_F1);
    menu_->addAction(funkcje_);
    menu_->addSeparator();
    DodajPolecenieOkna("Wydrukuj1", "&Wydrukuj", Qt::CTRL | Qt::Key_W);
    menu_->addSeparator();
    DodajPolecenieOkna("ParamFormul", "&Parametry");
    DodajPolecenieOkna("StrukPodDoch1", "Skala podatku &dochodowego");
    DodajPolecenieOkna("StawkiZUS1", "Stawki &ZUS");
}

void TPoleceniaPlansz::ZbudujPanel() {
    constexpr int odstep = 2;
    constexpr int odstepGrup = 12;
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins({});
    uklad->setSpacing(odstep);
    // Gives null for an entry that DodajPolecenieOkna left out, and DodajPrzycisk then makes no
    // button.
    const auto polecenie = [this](const char* nazwa) { return menu_->findChild<QAction*>(nazwa); };

    DodajPrzycisk("button_data", "data", "&D", "Wybór daty z kalendarza (Ctrl+D)", data_);
    DodajPrzycisk("button_pomoc", "pomoc", "F1", "Pomoc dla pola (F1)", pomocPola_);
    DodajPrzycisk("button_funkcje", "funkcje", "F6", "Różne pomocne funkcje (F2 lub F6)", funkcje_);
    DodajPrzycisk("button_nota", "nota", "&N", "Notatka do pola lub formularza", polecenie("Notatki1"));
    uklad->addSpacing(odstepGrup);
    DodajPrzycisk("button_IdzDo", "idz_do", {}, "Skok do edycji wybranego pola ", polecenie("Iddo1"));
    DodajPrzycisk("button_Drukuj", "drukuj", {}, "Wydruk formularza", polecenie("Wydrukuj1"));
    auto* pokazMenu = new QAction(this);
    connect(pokazMenu, &QAction::triggered, menu_, [this] { menu_->popup(QCursor::pos()); });
    DodajPrzycisk("button_menu1", "menu", {}, "Menu", pokazMenu);
    uklad->addSpacing(odstepGrup);

    lampkaNotatki_->setObjectName("led_nota");
    lampkaNotatki_->setToolTip("Edytowane pole ma notatkę !");
    lampkaNotatki_->SetColor(TLEDColor::lcGreen);
    // The lamp stays lit for good; Odswiez tells whether there is a note by enabling or disabling
    // it.
    lampkaNotatki_->SetLit(true);
    uklad->addWidget(lampkaNotatki_, 0, Qt::AlignHCenter);
    uklad->addStretch();
}

// An action that the form window lacks gets no entry here.
void TPoleceniaPlansz::DodajPolecenieOkna(const char* nazwa, const QString& napis, const QKeySequence& skrot) {
    QAction* wzor = PolecenieOkna(okno_, nazwa);
    if (!wzor)
        return;
    QAction* akcja = menu_->addAction(wzor->icon(), napis, skrot);
    akcja->setObjectName(nazwa);
    // Added to the window as well, so that the shortcut works while the menu is closed.
    plansze_.addAction(akcja);
    connect(akcja, &QAction::triggered, wzor, [this, wzor] { Wykonaj([wzor] { wzor->trigger(); }); });

    // Both states are copied at each change of the original, and once now, because changed reports
    // only what happens later.
    const auto nasladuj = [akcja, wzor] {
        akcja->setVisible(wzor->isVisible());
        akcja->setEnabled(wzor->isEnabled());
    };
    connect(wzor, &QAction::changed, akcja, nasladuj);
    nasladuj();
}

QAction* TPoleceniaPlansz::NowePoleceniePola(const char* nazwa, const QString& napis,
                                             const QList<QKeySequence>& skroty) {
    auto* akcja = new QAction(napis, this);
    // Odswiez uses this name to find the button that decides whether the action is enabled.
    akcja->setObjectName(nazwa);
    akcja->setShortcuts(skroty);
    plansze_.addAction(akcja);
    // The button is looked up at each use. The name is kept as a bare pointer, so it must outlive
    // the action, as a string literal does.
    connect(akcja, &QAction::triggered, this, [this, nazwa] { Wykonaj(okno_.Edycja().Przycisk(nazwa)->Wykonaj); });
    return akcja;
}

void TPoleceniaPlansz::DodajPrzycisk(const char* nazwa, const char* ikona, const QString& napis,
                                     const QString& podpowiedz, QAction* polecenie) {
    if (!polecenie)
        return;
    auto* przycisk = new QToolButton;
    przycisk->setObjectName(nazwa);
    przycisk->setIcon(Ikona(ikona));
    przycisk->setText(napis);
    przycisk->setToolTip(podpowiedz);
    przycisk->setToolButtonStyle(napis.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    przycisk->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A click must leave the keyboard on the field's control, because Wykonaj takes the focused
    // control for the one the command concerns.
    przycisk->setFocusPolicy(Qt::NoFocus);
    przycisk->setEnabled(polecenie->isEnabled());
    connect(polecenie, &QAction::enabledChanged, przycisk, &QWidget::setEnabled);
    connect(przycisk, &QToolButton::clicked, polecenie, &QAction::trigger);
    layout()->addWidget(przycisk);
}

void TPoleceniaPlansz::Wykonaj(const std::function<void()>& polecenie) {
    // If the person has a text to correct first, the command is dropped, since it would act on
    // another field than the one in sight.
    if (!okno_.Dokument() || (pola_ && !pola_->PrzejmijFokus()))
        return;
    // The command may close the boards and destroy this object, so no member may be touched after
    // it until the pointer has been tested.
    const QPointer<TPoleceniaPlansz> zywe = this;
    // Cleared just before the command, so that only a dialog opened during it counts.
    bylDialog_ = false;
    polecenie();
    if (!zywe || !okno_.Dokument())
        return;
    // The form window's dialogs hand the keyboard back to the form window. The print dialog outlasts its command,
    // and must not be covered.
    if (bylDialog_ && !MaWydruk(okno_.Dokument()))
        plansze_.activateWindow();
    // The command may have changed values, so the controls are refreshed, and then the buttons,
    // even if no signal came.
    if (pola_)
        pola_->Odswiez();
    Odswiez();
}

bool TPoleceniaPlansz::eventFilter(QObject*, QEvent* zdarzenie) {
    // Qt sends this event to a window when a modal one starts to block it. It is only noted here
    // and goes on its way.
    if (zdarzenie->type() == QEvent::WindowBlocked)
        bylDialog_ = true;
    return false;
}

void TPoleceniaPlansz::Odswiez() {
    if (!okno_.Dokument())
        return;
    // Each action's object name is also the name of its button in the form window's editing, so
    // one test serves all three.
    for (QAction* polecenie : {data_, pomocPola_, funkcje_})
        polecenie->setEnabled(PoleMaPrzycisk(okno_, polecenie->objectName()));
    lampkaNotatki_->setEnabled(PoleMaPrzycisk(okno_, "button_nota"));
}
