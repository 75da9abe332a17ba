/*
 * Builds the menu, shortcuts and tool panel of a form window and ties them to its view, editor and
 * document. The menu is filled first, because most panel buttons only trigger a menu command that
 * Polacz looks up by name. Page turns from the page button and from the page list meet in
 * PrzejdzDoStrony, which commits the typed value before the view changes page. The view's signals
 * then lead back to one refresh that updates the page button, the previous and next commands and
 * the list.
 */
#include "formwin/polecenia/polecenia_okna.h"

#include "arvlib/controls/przycisk_strony.h"
#include "formdoc/dokument/custom_formul.h"
#include "formdoc/program/dane_globalne.h"
#include "formwin/boards/okno_plansz.h"
#include "formwin/edycja/edycja_pol.h"
#include "formwin/edycja/opisy_pol.h"
#include "formwin/edycja/panel_opisu.h"
#include "formwin/edycja/pomoc_pola.h"
#include "formwin/okno_formularza.h"
#include "formwin/polecenia/panel_narzedzi.h"
#include "formwin/polecenia/polecenia_pol.h"
#include "formwin/polecenia/przyciski_pola.h"
#include "formwin/polecenia/ustawienia_formularza.h"
#include "formwin/print/wydruk.h"
#include "formwin/widok/widok_formularza.h"
#include "platform/fonts.h"

#include <QActionGroup>
#include <QShortcut>

#include <utility>

namespace {

// Takes an int because the page shortcuts compute their key as Qt::Key_0 plus the page number.
QKeySequence Ctrl(int klawisz) {
    return Qt::CTRL | static_cast<Qt::Key>(klawisz);
}

} // namespace

// Members are initialised in the order of their declaration, which matters here: the page button
// needs panel_ as its parent and the action group needs menu_.
TPoleceniaOkna::TPoleceniaOkna(TOknoFormularza& okno)
    : okno_(okno), opisy_(new TOpisyPol(okno.Edycja())), menu_(new TMenuPolecen("&Formularz", &okno)),
      panel_(new TPanelNarzedzi(okno.Widok())), przyciskStrony_(new TButtonNrStr(panel_)),
      strony_(new QActionGroup(menu_)) {
    menu_->setObjectName("formularz");
    DodajPoleceniaPol();
    menu_->addSeparator();
    DodajPoleceniaStron();
    menu_->addSeparator();
    DodajPoleceniaWidoku();
    menu_->addSeparator();
    DodajPoleceniaFormularza();
    // Has to follow the menu sections above, since Polacz searches menu_ for actions that must
    // already exist.
    UstawPanelNarzedzi();
    DodajPrzyciskiPola(okno);
    opisy_->Panel().Omijaj(*panel_);

    QWidget* strona = okno.Widok().viewport();
    okno.Widok().setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this point in the coordinates of its viewport, so the viewport has to
    // map it to the screen.
    connect(&okno.Widok(), &QWidget::customContextMenuRequested, menu_,
            [this, strona](QPoint punkt) { menu_->popup(strona->mapToGlobal(punkt)); });
}

QWidget& TPoleceniaOkna::PanelNarzedzi() const {
    return *panel_;
}

void TPoleceniaOkna::DodajPoleceniaPol() {
    TWidokFormularza& widok = okno_.Widok();
    QAction* odblokuj = Dodaj({"Odblokujedycje", "Odblokuj edycję formularza", {}, 0, "blokada"}, {},
                              [&widok] { widok.UstawEdycje(true); });
    // The command is there only while the view is not interactive. The signal reports later
    // changes, so the function is also called once by hand for the initial state.
    const auto pokazOdblokuj = [&widok, odblokuj] { odblokuj->setVisible(!widok.Interaktywny()); };
    connect(&widok, &TWidokFormularza::ZmianaInteraktywnosci, odblokuj, pokazOdblokuj);
    pokazOdblokuj();
    menu_->addSeparator();

    Dodaj({"Iddo1", "&Idź do pola", "Edycja wybranego pola formularza", 19010, "idz_do"}, {Ctrl(Qt::Key_P)},
          [this] { IdzDoPola(okno_.Edycja()); });
    QAction* notatki = Dodaj({"Notatki1", "Notat&ki", {}, 19018, "nota"}, {}, [this] { PokazNotatke(okno_.Edycja()); });
    notatki->setCheckable(true);
    // The mark follows the current field, so it is worked out each time the menu opens. This also
    // overwrites the toggle that a click makes by itself.
    connect(menu_, &QMenu::aboutToShow, notatki, [this, notatki] { notatki->setChecked(MaNotatke(okno_.Edycja())); });
    menu_->addSeparator();

    // Asked once, while the window is being built; the item does not come or go later.
    if (okno_.Dokument()->MaPomoc())
        Dodaj({"PomocDlaFormul", "Pomoc dla formularza\tF1", "Opis wypełniania formularza.", 0, "pomoc"}, {},
              [this] { PokazPomocPola(okno_.Edycja()); });

    if (okno_.Dokument()->MaPlansze())
        Dodaj({"Edytujwplanszach1", "&Edytuj w planszach", "Edytiwanie formularza w okienkach", 19025, "plansza"},
              {Ctrl(Qt::Key_E)}, [this] { OtworzPlansze(okno_); });

    QAction* opisy = Dodaj(
        {"Pokazujopisypol1", "Pokazuj &opisy pól", "Włączenie lub wyłączenie pokazywania opisów pól formularza", 19020},
        {}, [this] { opisy_->Przelacz(); });
    opisy->setCheckable(true);
    // The option is common to all windows.
    connect(menu_, &QMenu::aboutToShow, opisy, [opisy] { opisy->setChecked(DaneGlobalne().PokazujOpisyPol); });
}

void TPoleceniaOkna::DodajPoleceniaStron() {
    TWidokFormularza& widok = okno_.Widok();
    przyciskStrony_->SetMaxStron(widok.MaxStron());
    // The page arrives by reference and goes back as the page really shown. If the button asks for
    // page 3 while page 2 is open and the commit is refused, strona returns as 2 and the button
    // does not show a page that was not opened.
    przyciskStrony_->ZmianaStrony = [this](int& strona) {
        PrzejdzDoStrony(strona);
        strona = okno_.Widok().Strona();
    };

    QAction* poprzednia =
        Dodaj({"Stronapoprzednia1", "Strona &poprzednia", "Poprzednia strona formularza", 19030, "strona_poprzednia"},
              {Ctrl(Qt::Key_B)}, [this] { przyciskStrony_->PoprzedniaStronaClick(); });
    // Called between the two commands so that the list stands between them in the menu.
    DodajListeStron();
    QAction* nastepna =
        Dodaj({"Stronanastpna1", "Strona &następna", "Następna strona formularza", 19050, "strona_nastepna"},
              {Ctrl(Qt::Key_N)}, [this] { przyciskStrony_->NastepnaStronaClick(); });

    // The available pages go to the button first, because the first and last page and the state of
    // every list item are then asked from it.
    const auto pokazStrone = [this, &widok, poprzednia, nastepna] {
        przyciskStrony_->UstawDostepneStrony(widok.DostepneStrony());
        przyciskStrony_->SetNrStrony(widok.Strona());
        poprzednia->setEnabled(widok.Strona() > przyciskStrony_->PierwszaStrona());
        nastepna->setEnabled(widok.Strona() < przyciskStrony_->OstatniaStrona());
        OdswiezListeStron();
    };
    connect(&widok, &TWidokFormularza::OnZmianaStrony, this, pokazStrone);
    connect(&widok, &TWidokFormularza::ZmianaDostepnychStron, this, pokazStrone);
    // Sets the initial state, before either signal has come.
    pokazStrone();
}

void TPoleceniaOkna::DodajListeStron() {
    for (int strona = 1; strona <= okno_.Widok().MaxStron(); ++strona) {
        QAction* akcja = strony_->addAction(QString("&%1").arg(strona));
        akcja->setObjectName(QString("str_%1").arg(strona));
        akcja->setData(strona);
        akcja->setCheckable(true);
        // Only pages 1 to 9 get Ctrl with a digit. Page 9 gives exactly Qt::Key_9, while page 10
        // would give the code after it and is left without a shortcut.
        if (const int cyfra = Qt::Key_0 + strona; cyfra <= Qt::Key_9)
            UstawSkroty(*akcja, {Ctrl(cyfra)});
    }
    connect(strony_, &QActionGroup::triggered, this, &TPoleceniaOkna::PozycjaStronyClick);

    auto* lista = new QMenu(menu_);
    lista->addActions(strony_->actions());
    // The item only opens the submenu, so its own action is empty.
    Dodaj({"Strona1", "&Strona ...", "Wybór strony formularza", 19040}, {}, [] {})->setMenu(lista);
}

void TPoleceniaOkna::OdswiezListeStron() {
    for (QAction* pozycja : strony_->actions()) {
        const int strona = pozycja->data().toInt();
        pozycja->setEnabled(przyciskStrony_->CzyStronaDostepna(strona));
        // setChecked does not emit triggered, so this refresh cannot come back through
        // PozycjaStronyClick.
        pozycja->setChecked(strona == okno_.Widok().Strona());
    }
}

void TPoleceniaOkna::PozycjaStronyClick(const QAction* pozycja) {
    PrzejdzDoStrony(pozycja->data().toInt());
    // The item has checked itself, even where the page was not turned.
    OdswiezListeStron();
}

void TPoleceniaOkna::DodajPoleceniaWidoku() {
    TWidokFormularza& widok = okno_.Widok();
    // "+" shares its key with "=".
    Dodaj({"Powiksz1", "Pow&iększ", "Powiększenie widoku formularza", 19060, "powieksz"},
          {Ctrl(Qt::Key_Plus), Ctrl(Qt::Key_Equal)}, [&widok] { widok.Powieksz(); });
    Dodaj({"Pomniejsz1", "Po&mniejsz", "Pomniejszenie widoku formularza", 19070, "pomniejsz"}, {Ctrl(Qt::Key_Minus)},
          [&widok] { widok.Pomniejsz(); });
}

void TPoleceniaOkna::DodajPoleceniaFormularza() {
    Dodaj({"Wydrukuj1", "&Wydrukuj", "Wydrukowanie formularza", 19080, "drukuj"}, {Ctrl(Qt::Key_W)},
          [this] { DrukujFormularz(okno_.Dokument()); });
    menu_->addSeparator();
    Dodaj({"ParamFormul", "&Parametry", "Parametry wyświetlania i drukowania formularza", 19090, "parametry"}, {},
          [this] { PokazParametryFormularza(okno_); });
    // Like the ZUS item below, this depends on the document as it is when the window is built.
    if (okno_.Dokument()->UzywaSkaliPodatkowej())
        Dodaj({"StrukPodDoch1", "Skala podatku &dochodowego",
               "Edycja skali podatku dochodowego dla aktywnego formularza", 19095},
              {}, [this] { PokazSkalePodatkowa(okno_.Dokument()); });
    if (okno_.Dokument()->UzywaStawekZUS())
        Dodaj({"StawkiZUS1", "Stawki &ZUS"}, {}, [this] { PokazStawkiZUS(okno_.Dokument()); });
}

void TPoleceniaOkna::UstawPanelNarzedzi() {
    using enum TPanelNarzedzi::tGrupa;
    // A child of the main window has its menu in the bar.
    if (!okno_.Flagi().testFlag(tFlagaOkna::Mdi)) {
        connect(panel_->Dodaj("button_menu1", "menu", "Menu"), &QToolButton::clicked, menu_,
                [this] { menu_->popup(QCursor::pos()); });
        // Opens the same menu from the keyboard, near the top left corner of the view instead of
        // at the mouse pointer.
        new QShortcut(Qt::Key_F10, &okno_, [this] { menu_->popup(okno_.Widok().mapToGlobal(QPoint(1, 1))); });
    }
    Polacz(panel_->Dodaj("button_Drukuj", "drukuj", "Wydruk formularza"), "Wydrukuj1");
    // The same condition under which DodajPoleceniaPol adds the command; without it Polacz would
    // find no action to connect.
    if (okno_.Dokument()->MaPlansze())
        Polacz(panel_->Dodaj("button_plansza", "plansza", "Otwarcie planszy formularza"), "Edytujwplanszach1");
    Polacz(panel_->Dodaj("button_IdzDo", "idz_do", "Skok do edycji wybranego pola "), "Iddo1");
    Polacz(panel_->Dodaj("button_pomniejsz", "pomniejsz", "Pomniejszenie widoku formularza", Skala), "Pomniejsz1");
    Polacz(panel_->Dodaj("button_powieksz", "powieksz", "Powiększenie widoku formularza", Skala), "Powiksz1");

    constexpr int wysokoscNumeru = 13;
    QFont czcionka(platform::FontFamily("Arial CE"));
    // A size in pixels does not depend on the screen's resolution, and the button that holds the
    // number is fixed at 25 by 25 pixels.
    czcionka.setPixelSize(wysokoscNumeru);
    przyciskStrony_->setFont(czcionka);
    // These two buttons are handed to the page button instead of going through Polacz. The menu's
    // previous and next commands call the page button too, so all of them take the same way.
    przyciskStrony_->SetButtonPoprzedniaStrona(
        panel_->Dodaj("button_strPop", "strona_poprzednia", "Poprzednia strona", Strony));
    panel_->Dodaj(przyciskStrony_, "ButtonNrStr1", "Wybór strony i numer wybranej strony.", Strony);
    przyciskStrony_->SetButtonNastepnaStrona(
        panel_->Dodaj("button_strNast", "strona_nastepna", "Następna strona", Strony));
}

QAction* TPoleceniaOkna::Dodaj(const tPolecenieMenu& polecenie, const QList<QKeySequence>& skroty,
                               std::function<void()> dzialanie) {
    QAction* akcja = menu_->Dodaj(polecenie, std::move(dzialanie));
    UstawSkroty(*akcja, skroty);
    return akcja;
}

void TPoleceniaOkna::UstawSkroty(QAction& akcja, const QList<QKeySequence>& skroty) {
    akcja.setShortcuts(skroty);
    // The shortcut works while the focus is in okno_ or its children, which requires adding the
    // action to okno_ as well. With a context of the whole top-level window, two forms inside one
    // main window would both claim Ctrl+P and Qt would find it ambiguous.
    akcja.setShortcutContext(Qt::WidgetWithChildrenShortcut);
    okno_.addAction(&akcja);
}

// The name must be the object name of an action already in the menu. Triggering that action keeps
// a single implementation for the button, the menu item and the shortcut.
void TPoleceniaOkna::Polacz(QAbstractButton* przycisk, const QString& nazwaPolecenia) {
    connect(przycisk, &QAbstractButton::clicked, menu_->findChild<QAction*>(nazwaPolecenia), &QAction::trigger);
}

// When the commit is refused the page stays as it was, so callers must read the view's page
// afterwards and not assume the one they asked for.
void TPoleceniaOkna::PrzejdzDoStrony(int strona) {
    // The other page must show what follows from the amount just typed.
    if (okno_.Edycja().ZapiszBiezace())
        okno_.Widok().UstawStrone(strona);
}
