/*
 * Assembles cells into rows, blocks, sections and pages, and walks a finished form to list its
 * fields. The builders take their vectors by value and move them on, each level owning the one
 * below, so a form is a tree of plain values. Members such as OdZakladki and Objasniona answer a
 * changed copy.
 */
#include "modules/runtime/opis/opis.h"

#include <utility>

namespace opis {

tBlok::tBlok(tKomorka komorka) {
    tWiersz wiersz;
    // Caption and instruction are taken out of the cell, so that only the row carries them. This
    // must happen before the cell is moved into the row.
    if (JestKwota(komorka.Typ)) {
        wiersz.Nazwa = std::exchange(komorka.Podpis, {});
        wiersz.Objasnienie = std::exchange(komorka.Objasnienie, {});
    }
    wiersz.Komorki.push_back(std::move(komorka));
    Wiersze.push_back(std::move(wiersz));
}

tBlok tBlok::OdZakladki(const QString& zakladka) const {
    tBlok blok = *this;
    // The tab goes to the first row, so the block must have one: at(0) throws otherwise.
    blok.Wiersze.at(0).Zakladka = zakladka;
    return blok;
}

tBlok Wiersz(std::vector<tKomorka> komorki) {
    return Wiersz({}, {}, std::move(komorki));
}

tBlok Wiersz(const QString& nazwa, const QString& objasnienie, std::vector<tKomorka> komorki) {
    tBlok blok;
    blok.Wiersze.push_back({nazwa, objasnienie, std::move(komorki)});
    return blok;
}

tBlok Uwaga(const QString& tekst) {
    // The text is the instruction of a row without cells, which therefore gets the whole width.
    return Wiersz({}, tekst, {});
}

tBlok Tabela(const QString& naglowekWierszy, std::vector<tKolumna> kolumny, std::vector<tWiersz> wiersze) {
    tBlok blok;
    blok.NaglowekWierszy = naglowekWierszy;
    blok.Kolumny = std::move(kolumny);
    blok.Wiersze = std::move(wiersze);
    return blok;
}

tBlok Pary(std::vector<tWiersz> wiersze) {
    return Tabela({}, {{"Podatnik"}, {"Małżonek"}}, std::move(wiersze));
}

bool tSekcja::JestPodsekcja() const {
    // "C.1. Dochody" is a subsection and "C. Dochody" is not, having a space after the dot. The
    // letter must be a single character. The size is checked first, which keeps both indexes in
    // range for short or empty titles.
    return Tytul.size() > 2 && Tytul[1] == '.' && Tytul[2].isDigit();
}

tSekcja tSekcja::Objasniona(const QString& objasnienie) const {
    tSekcja sekcja = *this;
    sekcja.Objasnienie = objasnienie;
    return sekcja;
}

tSekcja tSekcja::OdZakladki(const QString& zakladka) const {
    tSekcja sekcja = *this;
    sekcja.Zakladka = zakladka;
    return sekcja;
}

tSekcja Sekcja(const QString& tytul, std::vector<tBlok> bloki) {
    return {.Tytul = tytul, .Bloki = std::move(bloki)};
}

tStrona Strona(std::vector<tSekcja> sekcje) {
    return {.Sekcje = std::move(sekcje)};
}

// The pointers lead into `formularz`, so it must outlive the result and its vectors must not
// change meanwhile; do not pass a temporary.
std::vector<const tKomorka*> PolaFormularza(const tFormularz& formularz) {
    std::vector<const tKomorka*> pola;
    const auto dodaj = [&](const std::vector<tKomorka>& komorki) {
        for (const tKomorka& komorka : komorki)
            if (komorka.JestPolem())
                pola.push_back(&komorka);
    };
    dodaj(formularz.Naglowek.Identyfikatory);
    // The year follows the identifiers and comes before all pages. It is added whatever its kind,
    // without the check made for other cells.
    if (formularz.Naglowek.Rok)
        pola.push_back(&*formularz.Naglowek.Rok);
    for (const tStrona& strona : formularz.Strony)
        for (const tSekcja& sekcja : strona.Sekcje)
            for (const tBlok& blok : sekcja.Bloki)
                for (const tWiersz& wiersz : blok.Wiersze)
                    dodaj(wiersz.Komorki);
    return pola;
}

} // namespace opis
