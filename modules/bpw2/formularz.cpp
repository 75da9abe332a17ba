/*
 * Describes the transfer slip to the runtime: its names, paper, colours, field orders and the
 * functions to call. It holds no calculation rules itself; those, and the dependencies on the
 * returns, come from the functions it refers to.
 */
#include "modules/bpw2/obliczenia.h"
#include "modules/bpw2/opis.h"
#include "modules/bpw2/pola.h"
#include "modules/runtime/definicja.h"

namespace {

// Cuts the recipient's first line to 15 characters, so a 20-character name gives 19 with the
// prefix; an empty one leaves just the prefix.
QString OpisDokumentu(const tOdczyt& przelew) {
    constexpr int dlugoscNazwy = 15;
    return "BPW " + przelew.tekst(odbiorca.Pierwsza).left(dlugoscNazwy);
}

} // namespace

// In the order of calculation the first round ends at 323 and only the second reaches 324, so that
// field is calculated once, after all the others.
tDefinicjaFormularza DefinicjaFormularza() {
    return {
        .Nazwa = "F_BPW2",
        .Skrot = "BPW",
        .PelnaNazwa = "BPW (2x2 odc.) - PRZELEW/WPŁATA",
        .Tytul = "BPW (2x2 odc.) - Polecenie przelewu / wpłata gotówkowa",
        .Urzad = "05. Przelewy, przekazy, dowody wpłaty",
        .MiejsceWDrzewie = "Przelewy;Dowody wplaty",
        .Wersja = 10,
        .Cechy = {tKodModulu::Informacja65},

        .Opis = OpisPrzelewu(),
        .Papier = {.Polozenia = {{100, 80}, {100, 80}},
                   .PolozeniaNaArkuszu = {{100, 80}, {2100, 0}},
                   .Arkusze = {{1, 2}}},
        .Kolory = KoloryPrzelewu(),

        .SprawdzIOblicz = ObliczPrzelew,
        .PoZmianiePola = WypelnijOdcinki,
        // Twice, so that an entry on a later coupon reaches the first.
        .KolejnoscObliczen = {{1, 24}, {101, 124}, {201, 224}, {301, 323}, {1, 24}, {101, 124}, {201, 224}, {301, 324}},
        .KolejnoscPol = {{1, 1}, {3, 4}, {6, 9}, {11, 11}, {23, 23}, {13, 14}, {114, 114}, {313, 313}},

        .PoleRoku = poleDaty,
        .PoleMiesiaca = poleDaty,
        .OpisDokumentu = OpisDokumentu,
        // The form is explained on a page of the help of its own.
        .MapaPomocy = {"nPl=f_bpw2.hta", "index=f_bpw2.htm", "zakdom=f_bpw2.htm"},

        .Zaleznosci = ZaleznosciPrzelewu(),
    };
}
