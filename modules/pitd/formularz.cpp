/*
 * Assembles the definition of the PIT/D annex: its texts, page layout, calculation and field
 * orders, amounts from earlier years, help topics and the returns it depends on. The helpers each
 * build one part and DefinicjaFormularza joins them. Personal data comes from PIT-28, PIT-36 or
 * PIT-37 by the field maps below, and older annexes serve as sources of amounts.
 */
#include "modules/pitd/obliczenia.h"
#include "modules/pitd/opis.h"
#include "modules/runtime/aliasy.h"
#include "modules/runtime/definicja.h"
#include "modules/runtime/ulgi/reguly_ulg.h"

namespace {

// clang-format off

QStringList MapaPomocy() {
    // The first three entries are named settings. In the others the list before the equals sign
    // holds the fields that share the help topic after it.
    return {"nPl=pz2000.hta", "index=inpz2000.htm", "zakdom=pdtop",
            "3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26=pdCA",
            "27_1,27_2=pdlnw", "28,29,30=pdp28", "31=pdp31", "32=pdp32", "33=pdp33", "34=pdp34",
            "36,37,38,39=pdwci", "40,41,42=pdp40", "44,45,46,47,48,49,50=pdskb", "52=pdCB6", "53=pdCB7",
            "57,58,59,60=pdCC", "61,62,63,66,67,68,150=pdwpm", "64,65,69,70,71,72,73=pdDke", "74,75,76,77=pdDwr",
            "78,79=pdD2", "80,81,82,83,84,85=pdopz", "87,88,89,90,91,92=pdrem", "93,94=pdsgo", "95=pdwcm",
            "99,100,101,102=pdCE"};
}

// Covers 1 to 102 and 150 once each, out of numeric order in two places. Field 150 follows the
// land price in 61 because 63 is worked out from it, and 71 precedes 70 because 70 takes relief on
// 69 and 71 together.
std::vector<tZakres> KolejnoscPol() {
    return {{1, 61}, {150, 150}, {62, 69}, {71, 71}, {70, 70}, {72, 102}};
}

// The memory fields go last, so while 15 to 26 are worked out, 157 still holds the state left by
// the previous run.
std::vector<tZakres> KolejnoscObliczen() {
    std::vector<tZakres> kolejnosc = KolejnoscPol();
    kolejnosc.push_back(polaPamieci);
    return kolejnosc;
}

// A source is a form symbol, a field and a year. Each year has its own symbol, and the numbers
// listed below differ between years, so they cannot be copied from one year to the next.
tRekordPola Z1999(int pole) { return {"E_PITD", pole, 1999}; }
tRekordPola Z1998(int pole) { return {"D_PITD", pole, 1998}; }
tRekordPola Z1997(int pole) { return {"C_PITD", pole, 1997}; }

QMap<int, std::vector<tRekordPola>> KwotyZLatUbieglych() {
    return {
        {44, {Z1999(24)}},
        {45, {Z1999(25)}},
        {46, {Z1999(26), Z1999(28)}},
        {47, {Z1999(27), Z1999(29)}},
        {62, {Z1999(45), Z1999(48), Z1998(45), Z1998(48), Z1997(47)}},
        {67, {Z1999(50), Z1999(53), Z1998(50), Z1998(53), Z1997(51)}},
    };
}

// clang-format on

tZaleznosciOd ZaleznosciOdPit28() {
    // Copies the taxpayer alone, as 2 and 15 to 26 are not listed. Fields 3 to 5 come from 6 to 8
    // and fields 6 to 14 from 10 to 18, so field 9 of the return is passed over.
    return {alias::pit28, {Kopia(1, 1), Kopie({3, 5}, 6), Kopie({6, 14}, 10)}};
}

// Shared by PIT-36 and PIT-37, which therefore must keep the same numbers: 3 to 26 come from 12 to
// 35. The spouse's fields also depend on field 6 of the return, where the way of settling is
// marked.
tZaleznosciOd ZaleznosciOdZeznania(const char* zeznanie) {
    return {zeznanie, {Kopie({1, 2}, 1), Kopie({3, 26}, 12), Zalezne("2,15..26", "6")}};
}

} // namespace

tDefinicjaFormularza DefinicjaFormularza() {
    // The definition takes two orders: the one for calculation includes the memory fields, the
    // other leaves them out. The four page positions match the four pages of OpisPitD.
    const QString pelnaNazwa = "PIT/D(9)(XI/2000/TZ)";
    return {
        .Nazwa = "F_PITD",
        .Skrot = "PITD",
        .PelnaNazwa = pelnaNazwa,
        .Tytul = pelnaNazwa + " Informacja o odliczeniu wydatków mieszkaniowych w 2000 roku.",
        .MiejsceWDrzewie = drzewoZalacznikow,
        .Wersja = 90,
        .Poprzednik = "E_PITD",
        .Generacja = tGeneracja::Druga,
        .Cechy = {tKodModulu::KopiePol, tKodModulu::Informacja53},

        .Opis = OpisPitD(),
        .Papier = {.Polozenia = {{100, 60}, {70, 60}, {100, 60}, {70, 60}},
                   .PolozeniaNaArkuszu = {{2090, 0}, {70, 60}, {2090, 0}, {70, 60}},
                   .Arkusze = {{4, 1}, {2, 3}}},

        .SprawdzIOblicz = ObliczPitD,
        .KolejnoscObliczen = KolejnoscObliczen(),
        .KolejnoscPol = KolejnoscPol(),

        .StalyRok = 2000,
        .OpisDokumentu =
            [](const tOdczyt& zalacznik) {
                // 3 and 15 are the first fields of the taxpayer's and the spouse's blocks.
                return OpisZNazwiskami("PIT/D", " - 2000 ", NazwiskaMalzonkow(zalacznik, 3, 15));
            },
        .RekordyPol = KwotyZLatUbieglych(),
        .MapaPomocy = MapaPomocy(),

        .Zaleznosci = {ZaleznosciOdPit28(), ZaleznosciOdZeznania(alias::pit36), ZaleznosciOdZeznania(alias::pit37)},
    };
}
