/*
 * Defines the PIT/O annex: its layout, order of calculation, help map, field procedures and links
 * to the returns it can accompany. ProceduraPola() picks the text of the call for a field, and the
 * entry points at the end carry out the two messages and the rehabilitation calculator. The
 * amounts themselves come from ObliczPitO.
 */
#include "modules/pito/obliczenia.h"
#include "modules/pito/opis.h"
#include "modules/runtime/aliasy.h"
#include "modules/runtime/definicja.h"
#include "modules/runtime/reguly/procedury_pol.h"
#include "modules/runtime/ulgi/reguly_ulg.h"

namespace {

// Used both in the call text for fields 16 and 17 and by the entry point that runs the calculator,
// so the two cannot drift apart.
constexpr char kalkulatorRehabilitacji[] = "ObliczenieOdliczenRehabilitacyjnych";

// Medicines count above this amount a month, and the other limited expenses up to this amount a year.
constexpr int progWydatkowNaLeki = 134;
constexpr int limitRehabilitacji = 2010;

QString ProceduraPola(const tOdczyt& zalacznik, int pole) {
    if (wsrod(pole, {16, 17})) {
        QString wywolanie = QString("%1 %2").arg(kalkulatorRehabilitacji).arg(poleRoku);
        // The threshold and limit belong to one tax year only. For another year the call carries
        // just the number of the year field, without the two amounts.
        if (zalacznik.rok(poleRoku) != rokLimitow)
            return wywolanie;
        return wywolanie + QString(" %1 %2").arg(progWydatkowNaLeki).arg(limitRehabilitacji);
    }
    if (wsrod(pole, {103, 106}))
        return "Komunikat1";
    return JestPelnymWydatkiem(pole) || wsrod(pole, {184, 185}) ? "Komunikat2" : "";
}

// clang-format off

QStringList MapaPomocy() {
    return {"nPl=pz2000.hta", "index=inpz2000.htm", "zakdom=potop", "4,5,6,7,8,9=poCA",
            "10,11,101,102,103,104,105,106=pozod", "16,17=pozor", "27,28=poCB2", "29,30=pousu", "31,32=poCC",
            "33,34,133,134=podds", "35,36,135,136=pozpn", "37,38,39,138,139=pokds", "40,41,140,141=poosz",
            "42,43,142,143=podzp", "44,45,144,145=poksw", "46,47=poCC3"};
}

// Inputs come before the results that use them: 101 to 103 before 10, 133 before 33, and 144 with
// 184 before 44. Position 38 also precedes 39, and 44 precedes 45, because the spouse's deduction
// may get only what the taxpayer's left of a common limit. The totals 46 and 47 close the list.
std::vector<tZakres> KolejnoscObliczen() {
    return {{1, 9}, {101, 103}, {10, 10}, {104, 106}, {11, 32},
            {133, 133}, {33, 33}, {134, 134}, {34, 34},
            {135, 135}, {35, 35}, {136, 136}, {36, 37},
            {138, 138}, {38, 38}, {139, 139}, {39, 39},
            {140, 140}, {40, 40}, {141, 141}, {41, 41},
            {142, 142}, {42, 42}, {143, 143}, {43, 43},
            {144, 144}, {184, 184}, {44, 44}, {145, 145}, {185, 185}, {45, 47}};
}

// Only the taxpayer's donations depend on income here, as the rules take no income of the spouse
// from PIT-28. A change of year recalculates 33 to 47, whose limits hold for one year.
tZaleznosciOd ZaleznosciOdPit28() {
    return {alias::pit28, {
        Kopia(1, 1),
        Kopia(3, 4).Przelicza("3,33..47"),
        Kopie({4, 6}, 6),
        Zalezne("10,101,102,27", "36"),
    }};
}

// The income fields passed in must agree with those that Podatnik() and Malzonek() read in the
// rules; otherwise a changed income would leave the donation limits out of date. Field 6 of the
// return holds the way of filing, on which the spouse's data and the check made at 47 depend.
tZaleznosciOd ZaleznosciOdZeznania(const char* zeznanie, const char* dochodPodatnika, const char* dochodMalzonka) {
    return {zeznanie, {
        Kopie({1, 2}, 1),
        Kopia(3, 5).Przelicza("3,33..47"),
        Kopie({4, 6}, 12),
        Kopie({7, 9}, 24),
        Zalezne("10,101,102,27", dochodPodatnika),
        Zalezne("11,103,104,28", dochodMalzonka),
        Zalezne("2,7,8,9,47", "6"),
    }};
}

// clang-format on

} // namespace

tDefinicjaFormularza DefinicjaFormularza() {
    const QString pelnaNazwa = "PIT/O(5)(XI/2000/TZ)";
    return {
        .Nazwa = "F_PITO",
        .Skrot = "PITO",
        .PelnaNazwa = pelnaNazwa,
        .Tytul = pelnaNazwa + " Informacja o odliczeniach od dochodu (przychodu) i od podatku.",
        .MiejsceWDrzewie = drzewoZalacznikow,
        .Wersja = 50,
        .Poprzednik = "E_PITO",
        .Generacja = tGeneracja::Pierwsza,
        .Cechy = {tKodModulu::KopiePol, tKodModulu::Informacja53},

        .Opis = OpisPitO(),
        .Papier = {.Polozenia = {{100, 60}, {70, 60}},
                   .PolozeniaNaArkuszu = {{2090, 0}, {70, 60}},
                   .Arkusze = {{2, 1}}},

        .SprawdzIOblicz = ObliczPitO,
        .KolejnoscObliczen = KolejnoscObliczen(),

        .PoleRoku = poleRoku,
        .OpisDokumentu =
            [](const tOdczyt& zalacznik) { return OpisZNazwiskami("PIT/O", " ", NazwiskaMalzonkow(zalacznik, 4, 7)); },
        .ProceduraPola = ProceduraPola,
        .MapaPomocy = MapaPomocy(),

        .Zaleznosci = {ZaleznosciOdPit28(), ZaleznosciOdZeznania(alias::pit36, "90,134,138", "132,135,139"),
                       ZaleznosciOdZeznania(alias::pit37, "69", "96")},
    };
}

VEXA_ENTRY void KOMUNIKAT1(const ParametryProceduryPola&) noexcept {
    PokazUwage("Odliczenie darowizn bez limitu zastosuj tylko wtedy gdy masz CAŁKOWITĄ pewność że nie zostanie "
               "ZAKWESTIONOWANE przez URZĄD SKARBOWY !");
}

VEXA_ENTRY void KOMUNIKAT2(const ParametryProceduryPola&) noexcept {
    PokazUwage("W tym polu należy wpisać pełną kwotę poniesionych wydatków. Program sam obliczy kwotę możliwą do "
               "odliczenia.");
}

VEXA_ENTRY void OBLICZENIEODLICZENREHABILITACYJNYCH(const ParametryProceduryPola& parametry) noexcept {
    WywolajCALCDED1(kalkulatorRehabilitacji, parametry);
}
