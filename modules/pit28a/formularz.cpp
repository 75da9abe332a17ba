/*
 * Builds the definition of the PIT-28/A annex: its names, paper layout, order of calculation,
 * caption and the fields it shares with the main form. OpisPit28A is called here at once, while
 * ObliczPit28A is stored as a callback.
 */
#include "modules/pit28a/obliczenia.h"
#include "modules/pit28a/opis.h"
#include "modules/runtime/aliasy.h"
#include "modules/runtime/definicja.h"

tDefinicjaFormularza DefinicjaFormularza() {
    const QString pelnaNazwa = "PIT-28/A(7)(XI/2000/TZ)";
    // In KolejnoscObliczen 9 to 14 precede 1 to 8, because the check of fields 6 to 8 reads the
    // total in 14.
    return {
        .Nazwa = "F_PIT28A",
        .Skrot = "PIT28A",
        .PelnaNazwa = pelnaNazwa,
        .Tytul = pelnaNazwa + " Informacja o przychodach podatnika z działalności prowadzonej na własne nazwisko",
        .MiejsceWDrzewie = drzewoDeklaracji,
        .Wersja = 70,
        .Poprzednik = "E_PIT28A",
        .Cechy = {tKodModulu::Informacja53},

        .Opis = OpisPit28A(),
        .Papier = {.Polozenia = {{90, 90}}, .PolozeniaNaArkuszu = {{90, 0}}, .Arkusze = {{1, 0}}},

        .SprawdzIOblicz = ObliczPit28A,
        .KolejnoscObliczen = {{9, 14}, {1, 8}},

        .PoleRoku = 2,
        .OpisDokumentu =
            [](const tOdczyt& zalacznik) {
                return OpisZNazwiskami("PIT-28/A", DopisekRoku(zalacznik.rok(2)), zalacznik.wypelnione({3, 4}));
            },
        // The form is explained on a page of the help of its own.
        .MapaPomocy = {"nPl=f_pit28.hta", "index=f_pit28.htm", "zakdom=pit28a"},

        .Zaleznosci = {{alias::pit28, {Kopia(1, 1), Kopia(2, 4), Kopie({3, 5}, 6)}}},
    };
}
