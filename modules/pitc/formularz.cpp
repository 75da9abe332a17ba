/*
 * Assembles the definition of the PIT/C annex by handing its names, description, rules and help
 * map to ZalacznikOsoby together with danePitC.
 */
#include "modules/pitc/obliczenia.h"
#include "modules/pitc/opis.h"

tDefinicjaFormularza DefinicjaFormularza() {
    // Used alone and as the start of the title, so the two cannot differ. The document's
    // description takes fields 2 and 3, which belong to the person block starting at 2.
    const QString pelnaNazwa = "PIT/C(7)(XI/2000/TZ)";
    // clang-format off
    return ZalacznikOsoby(danePitC, {
        .Nazwa = "F_PITC",
        .Skrot = "PITC",
        .PelnaNazwa = pelnaNazwa,
        .Tytul = pelnaNazwa + " Informacja o obliczeniu dochodu zwolnionego od podatku zgodnie z §3 rozporządzenia "
                              "ministra finansów z dnia 6.02.1989 r. (dz.u. nr 3, poz.20 z późn.zm.).",
        .Wersja = 70,
        .Opis = OpisPitC(),
        .SprawdzIOblicz = ObliczPitC,
        .OpisDokumentu = [](const tOdczyt& zalacznik) { return OpisZNazwiskami("PIT/C", " ", zalacznik.wypelnione({2, 3})); },
        // The annex is explained with its return.
        .MapaPomocy = {"nPl=pit2000.hta", "index=inp2000.htm", "zakdom=pitc"},
    });
    // clang-format on
}
