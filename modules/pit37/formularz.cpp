/*
 * Assembles the definition of the PIT-37 form: its page description, paper layout, calculation
 * order, help topics, attachments and the rule function ObliczPit37. The definition only hands
 * over these pieces; the rules themselves run when ObliczPit37 is called with a field. Field
 * numbers here must agree with those in the rules.
 */
#include "modules/pit37/obliczenia.h"
#include "modules/pit37/opis.h"
#include "modules/runtime/aliasy.h"
#include "modules/runtime/zeznanie/definicja_zeznania.h"
#include "platform/export.h"

namespace {

// The rules fill 38 through iloscZgloszenNip and compute 123 as the last amount, so these values
// must follow any renumbering there.
constexpr tPolaZalacznikow polaZalacznikow{.IloscNip = 38, .OstatniaKwota = 123};

// An entry gives fields, then their help topic after the equals sign. Matching fields of both
// spouses share one entry, such as 44 and 71. The numbers sit inside strings, so the compiler
// cannot catch a stale one.
QStringList MapaPomocy() {
    // clang-format off
    return PomocStronyPierwszej() + QStringList{
        "zakdom=p37top", "36=pitd", "37=pito", "42_1,42_2,43_1,43_2=CE",
        "44,71=wzp", "45,72=w1kc", "46,73=w1kd", "47,74=w1ke", "48,75=w1kf",
        "49,50,76,77,249,250,276,277,349,350=erk", "51,78,251,278=w2kf",
        "52,79=dwo", "53,80=dwokc", "54,55,81,82=dwokd", "56,83=dwokf",
        "57,84=praut", "58,85=prautkc", "59,60,86,87=prautkd", "61,88=prautkf",
        "62,89=inzr", "63,64,65,66,90,91,92,93=inzrkc", "67,68,69,70,94,95,96,97=CF",
        "98,99=suspo", "102,103=pitod", "104,105,106=pitd2", "108=pop", "109=skala", "110=dopod",
        "112,113=spuz", "114,115=pitod2", "117=pitd3", "118=CI37p118", "120=podnal", "124=CK37"};
    // clang-format on
}

} // namespace

// In KolejnoscObliczen, 305 and 306 come straight after 105, which they divide, and before 107,
// whose rule reads that division. Designated initialisers must keep the order in which the struct
// declares its members.
tDefinicjaFormularza DefinicjaFormularza() {
    using namespace zalacznik;
    const QString pelnaNazwa = "PIT-37(1)(XI/2000/TZ)";
    return {
        .Nazwa = "F_PIT37",
        .Skrot = "PIT37",
        .PelnaNazwa = pelnaNazwa,
        .Tytul = pelnaNazwa + ' ' + tytulZeznania,
        .MiejsceWDrzewie = drzewoDeklaracji,
        .Wersja = 10,
        .Generacja = tGeneracja::Pierwsza,
        .Cechy = {tKodModulu::UzywaSkaliPodatkowej, tKodModulu::MaIndywidualnaSkale, tKodModulu::DomyslnieSkalaOgolna,
                  tKodModulu::KopiePol, tKodModulu::Informacja53},

        .Opis = OpisPit37(),
        .Papier = {.Polozenia = {{100, 80}, {50, 80}, {100, 80}},
                   .PolozeniaNaArkuszu = {{2110, 0}, {70, 80}, {2090, 0}},
                   .Arkusze = {{0, 1}, {2, 3}}},
        .Kolory = {{4, qRgb(213, 176, 170)}},

        .SprawdzIOblicz = ObliczPit37,
        .PoZmianiePola = BezRegul,
        .KolejnoscObliczen = {{1, 105}, {305, 306}, {106, 127}, {401, 407}},
        .ZaleznosciZRegul = true,

        .PoleRoku = 5,
        .OpisDokumentu = [](const tOdczyt& zeznanie) { return OpisZeznania("PIT-37", zeznanie); },
        .ProceduraPola =
            [](const tOdczyt&, int pole) {
                // Only the employment cost fields, 45 for the taxpayer and 72 for the spouse, get
                // a procedure name; other fields get an empty string.
                return QString(wsrod(pole, {45, 72}) ? "Komunikat1" : "");
            },
        .MapaPomocy = MapaPomocy(),

        .Zalaczniki = {PitD(), PitO(), Nip1(), Malzonka(Nip1()), Nip3(), Malzonka(Nip3()), Przelew()},
        .Zaleznosci = {ZaleznosciOdPitD(), ZaleznosciOdPitO(polaZalacznikow),
                       ZaleznosciOdNip(alias::nip1, polaZalacznikow),
                       ZaleznosciOdNip(alias::nip1Malzonka, polaZalacznikow),
                       ZaleznosciOdNip(alias::nip3, polaZalacznikow),
                       ZaleznosciOdNip(alias::nip3Malzonka, polaZalacznikow)},
    };
}

// With noexcept, an exception escaping from the warning would end the program instead of reaching
// the caller.
VEXA_ENTRY void KOMUNIKAT1(const ParametryProceduryPola& parametry) noexcept {
    OstrzezOLimicieKosztow(parametry);
}
