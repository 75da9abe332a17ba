// The main window's menu.

#include "shell/okno_glowne.h"

#include "arvlib/controls/menu_polecen.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "dialogs/strony_informacyjne.h"
#include "formdoc/program/dane_globalne.h"
#include "formwin/komunikaty/okno_bledow.h"
#include "formwin/okna_formularzy.h"
#include "formwin/okno_formularza.h"
#include "formwin/polecenia/polecenia_schowka.h"
#include "shell/obszar_okien.h"
#include "shell/okienka/o_programie.h"
#include "shell/otwieranie/okna_dokumentow.h"
#include "shell/otwieranie/okno_otworz.h"

#include <QMdiSubWindow>
#include <QMenuBar>

#include <algorithm>
#include <functional>

namespace {

constexpr int kontekstSpisuTresci = 100;
constexpr int kontekstCzyWiesz = 110;
// A mnemonic is a single key, so window 10 would claim "1" again if it got an ampersand too.
constexpr int oknaZNumerem = 9;

// The cast gives null for a child window that is not a form, so such a window counts as no annex
// and is listed among the returns.
bool JestOknemZalacznika(const QMdiSubWindow* okno) {
    const auto* formularz = qobject_cast<const TOknoFormularza*>(okno);
    return formularz && JestZalacznikiem(formularz->Dokument());
}

} // namespace

// Must run before the first UpdateMenuItems, which dereferences otworz_ and then sets its text
// according to whether forms are open.
void TVexaARV::ZbudujMenuPlikow() {
    auto* menu = new TMenuPolecen("&Pliki", *menuBar());
    otworz_ = menu->Dodaj({"FileOpenItem", "&Otwórz", "Otwarcie istniejącego formularza", 11020, "otworz"},
                          [this] { OtworzDialogOtwarcia(this); });
    otworz_->setShortcut(Qt::Key_F3);
    poleceniaFormularza_ = {
        menu->Dodaj({"FileSaveItem", "&Zapisz", "Zapisanie formularza wraz z jego zestawem", 11040, "zapisz"},
                    [this] { ZapiszFormularz(); }),
        menu->Dodaj({"FileCloseItem", "Za&mknij", "Zamknięcie bieżącego okna", 11030, "zamknij"},
                    [this] { obszar_->closeActiveSubWindow(); }),
    };
    menu->addSeparator();
    // The close is queued, so closeEvent and its questions run from the event loop after the menu
    // has finished handling the click.
    menu->Dodaj({"FileExitItem", "&Koniec", "Zakończenie programu", 11080},
                [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); });
}

void TVexaARV::ZbudujMenuEdycji() {
    auto* menu = new TMenuPolecen("&Edycja", *menuBar());
    // The window is looked up when a command is triggered, not when the menu is built. The result
    // is null if the current child window is not a form, which can happen because these commands
    // are enabled for any child window.
    const auto okno = [this] { return qobject_cast<TOknoFormularza*>(obszar_->currentSubWindow()); };
    // Ctrl+X, Ctrl+C and Ctrl+V are left to the field's editor.
    menu->Dodaj({"CutItem", "&Wytnij", "Przeniesienie wybranych pól do schowka", 12010, "wytnij"},
                [okno] { KopiujDoSchowka(true, okno()); });
    menu->Dodaj({"CopyItem", "&Kopiuj", "Skopiowanie wybranych pól do schowka", 12020, "kopiuj"},
                [okno] { KopiujDoSchowka(false, okno()); });
    menu->Dodaj({"PasteItem", "&Wklej", "Wczytanie zawartości schowka do wybranych pól", 12030, "wklej"},
                [okno] { WklejZeSchowka(okno()); });
    poleceniaOkien_ << menu->actions();
}

void TVexaARV::ZbudujMenuOkien() {
    auto* menu = new TMenuPolecen("&Okna", *menuBar());
    menu->Dodaj({"WindowCascadeItem", "&Kaskada", "Ułożenie okien jedno na drugim", 13010},
                [this] { obszar_->UlozKaskade(); });
    menu->Dodaj({"WindowTileItem", "&Ułóż obok", "Ułożenie okien obok siebie", 13020},
                [this] { obszar_->tileSubWindows(); });
    menu->Dodaj({"WindowArrangeItem", "&Uporządkuj ikony", "Ułożenie zwiniętych okien u dołu", 13030},
                [this] { obszar_->UporzadkujIkony(); });
    menu->Dodaj({"WindowMinimizeItem", "&Do ikony", "Zwinięcie wszystkich okien", 13040},
                [this] { obszar_->ZwinWszystkie(); });
    // Taken before the entries below are added, so the error window option stays enabled when no
    // window is open. The edit commands are already in the list, hence the append.
    poleceniaOkien_ << menu->actions();

    menu->addSeparator();
    QAction* informacje = menu->Dodaj(
        {"InfoWBledach2", "Informacje w okienku błędów",
         "Czy okienko błędów ma ukazywać się także dla wyświetlenia dodatkowych informacji o dokonanych obliczeniach."},
        [] { UstawInfoWBledach(!DaneGlobalne().InfoWBledach); });
    // The click handler inverts the global setting and does not read the tick, so the tick is only
    // a picture of DaneGlobalne() and is set again at each opening of the menu.
    informacje->setCheckable(true);
    informacje->setChecked(DaneGlobalne().InfoWBledach);

    connect(menu, &QMenu::aboutToShow, this, [this, menu, informacje] {
        informacje->setChecked(DaneGlobalne().InfoWBledach);
        // Whatever follows this entry is the window list of the previous opening, and deleting an
        // action also takes it out of the menu. Therefore informacje must stay the last fixed
        // entry: one added after it would be destroyed when the menu next opens. At the first
        // opening there is nothing to delete.
        qDeleteAll(menu->actions().mid(menu->actions().indexOf(informacje) + 1));
        DodajListeOkien(*menu);
    });
}

void TVexaARV::DodajListeOkien(QMenu& menu) {
    menu.addSeparator();
    QList<QMdiSubWindow*> okna = obszar_->subWindowList();
    // A closing window can still be in the area's list after it was hidden. Minimised windows are
    // not hidden and stay listed.
    okna.removeIf([](const QWidget* okno) { return okno->isHidden(); });
    // However many annexes there are, their return has a key.
    std::stable_partition(okna.begin(), okna.end(), std::not_fn(JestOknemZalacznika));
    // Numbers are given after the partition, which keeps the order within both groups: annex A,
    // return B, annex C become 1 B, 2 A, 3 C.
    int numer = 0;
    for (QMdiSubWindow* okno : okna) {
        // The increment happens here, so the text below already uses the new number. Ampersands in
        // a title are doubled to be shown as they are: the first window "A & B" becomes "&1 A &&
        // B".
        const QString klawisz = ++numer <= oknaZNumerem ? "&" : "";
        QAction* akcja =
            menu.addAction(klawisz + QString::number(numer) + ' ' + okno->windowTitle().replace('&', "&&"));
        akcja->setCheckable(true);
        akcja->setChecked(okno == obszar_->currentSubWindow());
        // The window is the connection's context, so an entry that outlives its window does
        // nothing.
        connect(akcja, &QAction::triggered, okno, [this, okno] {
            // Just a minimised window is restored, because showNormal would also shrink a
            // maximised one.
            if (okno->isMinimized())
                okno->showNormal();
            obszar_->setActiveSubWindow(okno);
        });
    }
}

// Reads strony_, which the constructor fills before it builds the menus. The two optional entries
// are shown or hidden once, here, and not refreshed later.
void TVexaARV::ZbudujMenuPomocy() {
    auto* menu = new TMenuPolecen("Pomo&c", *menuBar());
    menu->Dodaj({"Spistresci1", "&Spis treści", "Spis treści pomocy", kontekstSpisuTresci, "pomoc"},
                [] { PokazPomocKontekstowa(0); });
    menu->Dodaj({"Czywiesze1", "Czy wiesz, że ?", "Rady ułatwiające pracę z programem", kontekstCzyWiesz},
                [] { PokazPomocKontekstowa(kontekstCzyWiesz); });
    menu->addSeparator();
    menu->Dodaj({"Warunkilicencji2", "Warunki licencji", "Warunki używania programu"}, PokazWarunki);
    menu->Dodaj({"Odautora1", "Od &autora", "Słowo od autora programu"}, [] { PokazOdAutora(true); })
        ->setVisible(strony_.JestStronaAutora);
    menu->Dodaj({"Listy1", "&Listy", "List dołączony do programu"}, [this] { PokazList(strony_.List); })
        ->setVisible(!strony_.List.isEmpty());
    menu->addSeparator();
    menu->Dodaj({"HelpAboutItem", "&O programie", "Wersja programu i jego autorzy", 0, "informacja"}, PokazOProgramie);
    menu->Dodaj({"Adresy1", "&Adresy", "Adresy producenta i pomocy technicznej"}, PokazAdresy);
}

// Runs after the menus are built, then on each opened form, on each activation of a child window
// and, delayed, after a form closes. Form commands depend on the list of form windows, the others
// on whether the area holds any child window.
void TVexaARV::UpdateMenuItems() {
    const bool saFormularze = !ListaOkien().isEmpty();
    otworz_->setText(saFormularze ? "Otwórz, modyfikuj zestaw" : "Otwórz");
    for (QAction* polecenie : poleceniaFormularza_)
        polecenie->setEnabled(saFormularze);
    for (QAction* polecenie : poleceniaOkien_)
        polecenie->setEnabled(obszar_->MaOkna());
    obszar_->UaktualnijBaner();
}
