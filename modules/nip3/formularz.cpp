/*
 * Defines the NIP-3 module by joining the pages from OpisNip3, the rules in ObliczNip3 and the
 * links made from zgloszenieNip3 into one record.
 */
#include "modules/nip3/obliczenia.h"
#include "modules/nip3/opis.h"
#include "modules/runtime/definicja.h"
#include "modules/runtime/zgloszenie/reguly_zgloszenia.h"

tDefinicjaFormularza DefinicjaFormularza() {
    // Serves as the field of both the year and the month. It lies in the declaration block, which
    // OpisNip3 starts at 64, and has to move with it.
    constexpr int poleDatyWypelnienia = 66;
    // The two lists of paper offsets have one entry for each of the two pages.
    return {
        .Nazwa = "F_NIP3",
        .Skrot = "NIP3",
        .PelnaNazwa = "NIP-3(2)",
        .Tytul = "NIP-3(2) Zgłoszenie identyfikacyjne / zgłoszenie aktualizacyjne osoby fizycznej nie prowadzącej "
                 "samodzielnie działalności gospodarczej",
        .MiejsceWDrzewie = drzewoZgloszen,
        .Wersja = 2,

        .Opis = OpisNip3(),
        .Papier = {.Polozenia = {{100, 80}, {50, 80}},
                   .PolozeniaNaArkuszu = {{2110, 0}, {70, 80}},
                   .Arkusze = {{2, 1}}},
        .Kolory = {{2, qRgb(218, 234, 217)}, {3, qRgb(185, 215, 183)}},

        .SprawdzIOblicz = ObliczNip3,

        .PoleRoku = poleDatyWypelnienia,
        .PoleMiesiaca = poleDatyWypelnienia,
        .OpisDokumentu = [](const tOdczyt& zgloszenie) { return OpisZgloszenia("NIP-3", zgloszenie); },
        .MapaPomocy = {"0=p0"},

        .Zaleznosci = ZaleznosciZgloszenia(zgloszenieNip3),
    };
}
