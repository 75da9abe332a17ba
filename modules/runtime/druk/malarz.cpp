/*
 * Takes the tables of one page and feeds them to the page object in the chosen mode. In drawing
 * mode the shapes come first, then the printed texts, then values and pictures, so that later
 * layers lie on top of earlier ones. The tables are grouped by style: colours are put into the
 * context for one table and restored after it. The remaining modes each hand over a single table.
 */
#include "modules/runtime/druk/malarz.h"

#include "modules/runtime/uklad/napisy.h"

#include <QScopedValueRollback>

namespace {

void MalujKsztalty(tDruk_Formularz& druk, tUkladStrony& strona) {
    tKontekstDruku& kontekst = druk.Kontekst;
    // Colour numbers start at 1 and the entry's index at 0, so colour 3 is passed as 2. A number
    // beyond the form's palette is skipped.
    for (auto& [kolor, obszary] : strona.Obszary.Tablice)
        if (kolor <= kontekst.Kolory.size())
            druk.RysujObszary(obszary, kolor - 1);
    for (auto& [styl, prostokaty] : strona.Prostokaty.Tablice) {
        const QScopedValueRollback linia(kontekst.KolorLinii, styl.KolorLinii);
        const QScopedValueRollback wypelnienie(kontekst.KolorWypelnienia, styl.KolorWypelnienia);
        // Worked out afresh for each table, so a filled table does not affect an unfilled one
        // after it.
        kontekst.StylWypelnienia = styl.KolorWypelnienia == bezKoloru ? Qt::NoBrush : Qt::SolidPattern;
        druk.RysujProstokaty(prostokaty);
    }
    for (auto& [kolor, kreski] : strona.Kreski.Tablice) {
        const QScopedValueRollback linia(kontekst.KolorLinii, kolor);
        druk.RysujKreski(kreski);
    }
    for (auto& [styl, ramki] : strona.Ramki.Tablice) {
        const QScopedValueRollback ramka(kontekst.KolorRamek, styl.Kolor);
        druk.RysujRamki(ramki, styl.Rozmiar);
    }
}

void MalujNapisy(tDruk_Formularz& druk, tUkladStrony& strona) {
    // This step needs the font, which is why MalujNapisy is kept out of the measuring pass. It
    // comes before any text of the page is drawn.
    ZmierzNapisy(strona, druk.Kontekst.CzcionkaTekstow);
    for (auto& [styl, teksty] : strona.Teksty.Tablice) {
        const QScopedValueRollback kolor(druk.Kontekst.KolorTekstow, styl.Napis.Kolor);
        // Field descriptions take the route that checks the OpisyPol flag; other texts skip that
        // check.
        if (styl.Napis.OpisPola)
            druk.RysujTekstyZeStylem2(teksty, styl.Pismo, styl.Napis.Obrot);
        else
            druk.RysujTekstyZeStylem(teksty, styl.Pismo, styl.Napis.Obrot);
    }
}

void MalujWartosci(tDruk_Formularz& druk, tUkladStrony& strona) {
    for (auto& [styl, pola] : strona.Wartosci.Tablice)
        druk.RysujTekstyWPolach(pola, styl.Pismo, styl.Wyrownanie);
    for (auto& [styl, pola] : strona.Grzebienie.Tablice) {
        const QScopedValueRollback kolor(druk.Kontekst.KolorGrzebienia, styl.Kolor);
        druk.RysujTekstyWPolachEx(pola, styl.Pismo, styl.Grzebien);
    }
}

void Rysuj(tDruk_Formularz& druk, tUkladStrony& strona) {
    MalujKsztalty(druk, strona);
    // The outline holds all printed texts, so the page is measured without their fonts.
    if (druk.Kontekst.Pomiar)
        druk.RysujObszary({&strona.Obrys, 1}, 0);
    else if (druk.Kontekst.Painter)
        MalujNapisy(druk, strona);
    MalujWartosci(druk, strona);
    for (auto& [warstwa, rysunki] : strona.Rysunki.Tablice)
        druk.RysujRysunki(rysunki, warstwa);
}

} // namespace

void MalujStrone(tDruk_Formularz& druk, tUkladStrony& strona, tTrybMalarza tryb) {
    switch (tryb) {
    case tTrybMalarza::Rysowanie: return Rysuj(druk, strona);
    case tTrybMalarza::OpisPola: return druk.PrzegladajTekstyDoPol(strona.Opisy);
    case tTrybMalarza::KluczePol: return druk.ZbierzTekstyPol(strona.Klucze);
    case tTrybMalarza::TypyPol: return druk.PrzegladajTypyPol(strona.Typy);
    case tTrybMalarza::NazwyPol: return druk.ZbierzTekstyPolKrotkie(strona.Nazwy);
    }
}
