/*
 * Puts together the definition of the NIP-1 form: the layout from OpisNip1, the rules behind
 * ObliczNip1, the paper settings, the colours and the dependencies of zgloszenieNip1. It
 * calculates nothing itself.
 */
#include "modules/nip1/obliczenia.h"
#include "modules/nip1/opis.h"
#include "modules/runtime/definicja.h"
#include "modules/runtime/zgloszenie/reguly_zgloszenia.h"

tDefinicjaFormularza DefinicjaFormularza() {
    // One date field serves as both the year's and the month's. The rules in ObliczNip1 use 147 as
    // a plain number, so a change here must be made there too.
    constexpr int poleDatyWypelnienia = 147;
    return {
        .Nazwa = "F_NIP1",
        .Skrot = "NIP1",
        .PelnaNazwa = "NIP-1(2)",
        .Tytul = "NIP-1(2) Zgłoszenie identyfikacyjne / zgłoszenie aktualizacyjne osoby fizycznej prowadzącej "
                 "działalność gospodarczą",
        .MiejsceWDrzewie = drzewoZgloszen,
        .Wersja = 2,

        .Opis = OpisNip1(),
        .Papier = {.Polozenia = {{100, 80}, {50, 80}, {100, 80}, {50, 80}},
                   .PolozeniaNaArkuszu = {{2110, 0}, {70, 80}, {2090, 0}, {70, 80}},
                   .Arkusze = {{4, 1}, {2, 3}}},
        .Kolory = {{2, qRgb(237, 215, 201)}, {3, qRgb(227, 193, 172)}},

        .SprawdzIOblicz = ObliczNip1,

        .PoleRoku = poleDatyWypelnienia,
        .PoleMiesiaca = poleDatyWypelnienia,
        .OpisDokumentu = [](const tOdczyt& zgloszenie) { return OpisZgloszenia("NIP-1", zgloszenie); },
        // The form is explained on a page of the help of its own.
        .MapaPomocy = {"nPl=f_nip1.hta", "index=f_nip1.htm", "zakdom=f_nip1.htm"},

        .Zaleznosci = ZaleznosciZgloszenia(zgloszenieNip1),
    };
}
