/*
 * Lays a form description out as a board with tabs and returns it as a stream. ZbudujPlansze
 * flattens the pages into a list of sections and hands them to tSkladPlansz, which adds titles,
 * column headings and rows to the tab opened last. Plansza then wraps the finished tabs in a
 * notebook and a tab strip. The division into tabs follows the names marked on sections and rows,
 * not the pages.
 */
#include "modules/runtime/plansze/plansze.h"

#include "contract/strumien_plansz.h"
#include "modules/runtime/plansze/zakladka.h"

#include <algorithm>

using namespace opis;
using plansza::tZakladka;

namespace {

/// Wider than a page by its scroll bar.
constexpr QSize rozmiarPlanszy{plansza::szerokoscZakladki + 16, 420};
constexpr int wysokoscZakladek = 20;
constexpr char nazwaNotesu[] = "Notebook_f1";

using tSekcje = std::vector<const tSekcja*>;

// The pointers lead into formularz, which has to outlive the list.
tSekcje SekcjeFormularza(const tFormularz& formularz) {
    tSekcje sekcje;
    for (const tStrona& strona : formularz.Strony)
        for (const tSekcja& sekcja : strona.Sekcje)
            sekcje.push_back(&sekcja);
    return sekcje;
}

QString PierwszaZakladka(const tSekcje& sekcje) {
    const auto pierwsza = std::ranges::find_if(sekcje, [](const tSekcja* s) { return !s->Zakladka.isEmpty(); });
    return pierwsza == sekcje.end() ? QString() : (*pierwsza)->Zakladka;
}

bool MaPola(const tSekcja& sekcja) {
    return std::ranges::any_of(sekcja.Bloki, [](const tBlok& blok) {
        return std::ranges::any_of(blok.Wiersze, [](const tWiersz& wiersz) {
            return std::ranges::any_of(wiersz.Komorki, &tKomorka::JestPolem);
        });
    });
}

/// The office's part and the printed explanations have nothing to fill in.
bool JestNaPlanszy(const tSekcja& sekcja, const tSekcja* nastepna) {
    // A section stays if it has a field, if it heads a subsection with one, or if it has no blocks
    // and so is a bare title. Only the section directly after it is looked at.
    return MaPola(sekcja) || (nastepna && nastepna->JestPodsekcja() && MaPola(*nastepna)) || sekcja.Bloki.empty();
}

class tSkladPlansz {
public:
    // The identifiers and the year, if there is one, form the first row of the first tab, ahead of
    // the sections.
    tSkladPlansz(const QString& pierwszaZakladka, const tNaglowek& naglowek) : zakladki_{tZakladka(pierwszaZakladka)} {
        tWiersz wiersz{.Komorki = naglowek.Identyfikatory};
        constexpr qreal udzialRoku = 0.3;
        if (naglowek.Rok)
            wiersz.Komorki.push_back(naglowek.Rok->Szer(udzialRoku));
        zakladki_.back().DodajWiersz({}, wiersz);
    }

    const std::vector<tZakladka>& Zakladki() const { return zakladki_; }

    /// False when the name starts no new tab.
    bool Zacznij(const QString& zakladka) {
        // An unnamed section or row stays on the current tab. Only the current name is compared,
        // so a name that comes back after another one opens a second tab.
        if (zakladka.isEmpty() || zakladka == zakladki_.back().Nazwa())
            return false;
        zakladki_.emplace_back(zakladka);
        return true;
    }

    void Dodaj(const tSekcja& sekcja) {
        zakladki_.back().DodajTytul(sekcja);
        for (const tBlok& blok : sekcja.Bloki) {
            for (const tWiersz& wiersz : blok.Wiersze) {
                // When a row opens a tab, the section title and, in a table, the column headings
                // are repeated there. The test for the first row compares addresses, so the loops
                // have to go by reference.
                const bool nowa = Zacznij(wiersz.Zakladka);
                if (nowa)
                    zakladki_.back().DodajTytul(sekcja);
                if (blok.JestTabela() && (nowa || &wiersz == &blok.Wiersze.front()))
                    zakladki_.back().DodajNaglowki(blok);
                zakladki_.back().DodajWiersz(blok, wiersz);
            }
        }
    }

private:
    std::vector<tZakladka> zakladki_;
};

tKomponent Plansza(const std::vector<tZakladka>& zakladki) {
    // Names and pages are collected in one loop, so the strip and the notebook agree on their
    // order; both start at index 0.
    QStringList nazwy;
    tKomponent notes("TNotebook_f", nazwaNotesu);
    notes.Identyfikator("Align", "alClient").Liczba("InitPageIndex", 0);
    for (const tZakladka& zakladka : zakladki) {
        nazwy << zakladka.Nazwa();
        notes.Dodaj(zakladka.Strona());
    }

    tKomponent pasek("TTabSet95_f", "TabSet95_f1");
    pasek.Identyfikator("Align", "alTop").Liczba("TabHeight", wysokoscZakladek).Teksty("Tabs.Strings", nazwy);
    // The strip refers to the notebook by its name, hence the shared constant.
    pasek.Identyfikator("Notebook", nazwaNotesu).Liczba("InitTabIndex", 0);

    tKomponent plansza(klasaPlanszy, "Form_planszeFormul_res");
    plansza.Miejsce({QPoint(), rozmiarPlanszy}).Wlacz("KeyPreview");
    plansza.Tekst("Font.Name", "MS Sans Serif").Liczba("Font.Height", -stopienPismaPlanszy);
    return plansza.Dodaj(pasek).Dodaj(notes);
}

} // namespace

bool OpisMaPlansze(const tFormularz& formularz) {
    return !PierwszaZakladka(SekcjeFormularza(formularz)).isEmpty();
}

QByteArray ZbudujPlansze(const tFormularz& formularz) {
    if (!OpisMaPlansze(formularz))
        return {};
    const tSekcje sekcje = SekcjeFormularza(formularz);
    tSkladPlansz sklad(PierwszaZakladka(sekcje), formularz.Naglowek);
    for (size_t i = 0; i < sekcje.size(); ++i) {
        // Done even for a section that is then left out, so that those after it land on the tab it
        // names. For the first named section nothing new opens, as the constructor has made that
        // tab.
        sklad.Zacznij(sekcje[i]->Zakladka);
        if (JestNaPlanszy(*sekcje[i], i + 1 < sekcje.size() ? sekcje[i + 1] : nullptr))
            sklad.Dodaj(*sekcje[i]);
    }
    return Plansza(sklad.Zakladki()).Strumien();
}
