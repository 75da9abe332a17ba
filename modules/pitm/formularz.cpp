/*
 * Builds the definition of the PIT/M annex by joining the layout from OpisPitM() and the rules in
 * ObliczPitM with its names, version and help map. ZalacznikOsoby() combines these with the field
 * numbers in danePitM, which the rules use too.
 */
#include "modules/pitm/obliczenia.h"
#include "modules/pitm/opis.h"

tDefinicjaFormularza DefinicjaFormularza() {
    const QString pelnaNazwa = "PIT/M(1)(XI/2000/TZ)";
    // clang-format off
    return ZalacznikOsoby(danePitM, {
        .Nazwa = "F_PITM",
        .Skrot = "PITM",
        .PelnaNazwa = pelnaNazwa,
        .Tytul = pelnaNazwa + " Informacja o dochodach małoletnich dzieci, podlegających łącznemu opodatkowaniu "
                              "z dochodami rodziaców",
        .Wersja = 10,
        .Opis = OpisPitM(),
        .SprawdzIOblicz = ObliczPitM,
        .OpisDokumentu = [](const tOdczyt& zalacznik) { return OpisZNazwiskami("PIT/M", " ", zalacznik.wypelnione({3, 4})); },
        // The annex is explained with its return.
        .MapaPomocy = {"nPl=pit2000.hta", "index=inp2000.htm", "zakdom=pitm"},
    });
    // clang-format on
}
