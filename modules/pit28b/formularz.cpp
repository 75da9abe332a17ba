/*
 * Builds the definition of the PIT-28/B annex, which covers two partnerships. The description is
 * created at once, and the rules are stored as a callback. Those rules read amounts worked out
 * earlier, so the order of fields set here is part of the calculation and not just of the layout.
 */
#include "modules/pit28b/obliczenia.h"
#include "modules/pit28b/opis.h"
#include "modules/runtime/aliasy.h"
#include "modules/runtime/definicja.h"

tDefinicjaFormularza DefinicjaFormularza() {
    // The ranges cover 1 to 64 once each. The partnership's 22 to 26 and 21 come before the
    // taxpayer's 28 to 32 and 27, which may be worked out from them, and 59 to 64 come last
    // because they add up both partnerships.
    const QString pelnaNazwa = "PIT-28/B(7)(XI/2000/TZ)";
    // Each total is printed above its parts, but follows them.
    const std::vector<tZakres> kolejnosc{{1, 20},  {22, 26}, {21, 21}, {28, 32}, {27, 27}, {33, 46},
                                         {48, 52}, {47, 47}, {54, 58}, {53, 53}, {59, 64}};
    // One list serves as KolejnoscObliczen and KolejnoscPol, so a change to it affects both.
    return {
        .Nazwa = "F_PIT28B",
        .Skrot = "PIT28B",
        .PelnaNazwa = pelnaNazwa,
        .Tytul = pelnaNazwa + " Informacja o przychodach podatnika z działalności prowadzonej w formie spółki cywilnej "
                              "(spółek cywilnych) osób fizycznych",
        .MiejsceWDrzewie = "Podatek dochodowy - PIT\\Informacje",
        .Wersja = 70,
        .Poprzednik = "E_PIT28B",
        .Cechy = {tKodModulu::Informacja53},

        .Opis = OpisPit28B(),
        .Papier = {.Polozenia = {{100, 70}, {80, 70}},
                   .PolozeniaNaArkuszu = {{2090, 0}, {110, 70}},
                   .Arkusze = {{2, 1}}},

        .SprawdzIOblicz = ObliczPit28B,
        .KolejnoscObliczen = kolejnosc,
        .KolejnoscPol = kolejnosc,

        .PoleRoku = 2,
        .OpisDokumentu =
            [](const tOdczyt& zalacznik) {
                return OpisZNazwiskami("PIT-28/B", DopisekRoku(zalacznik.rok(2), " "), zalacznik.wypelnione({3, 4}));
            },
        // The form is explained on a page of the help of its own.
        .MapaPomocy = {"nPl=f_pit28.hta", "index=f_pit28.htm", "zakdom=pit28b"},

        .Zaleznosci = {{alias::pit28, {Kopia(1, 1), Kopia(2, 4), Kopie({3, 5}, 6), Kopia(6, 96)}}},
    };
}
