/*
 * Builds the definition of the PIT-36 return: description, paper, help map, order of calculation,
 * annexes and the fields shared with them. The helper functions each prepare one larger part, and
 * DefinicjaFormularza puts them together. The rules are attached as a callback, and a separate
 * exported procedure gives the warning about the limit of costs.
 */
#include "modules/pit36/obliczenia.h"
#include "modules/pit36/opis.h"
#include "modules/runtime/aliasy.h"
#include "modules/runtime/zeznanie/definicja_zeznania.h"
#include "platform/export.h"

namespace {

// Shared by the links to PIT/O and to the NIP annexes. Both numbers must follow the form: 40 is
// the field handled by iloscZgloszenNip, and 201 is the last amount before the address in 202.
constexpr tPolaZalacznikow polaZalacznikow{.IloscNip = 40, .OstatniaKwota = 201};

// clang-format off

QStringList MapaPomocy() {
    // A key may list several fields that open the same topic. Many pair a taxpayer's field with
    // the spouse's one 42 further on, such as 50 and 92.
    return PomocStronyPierwszej() + QStringList{
        "zakdom=p36top", "36=pitc", "37=pitd", "38=pitm", "41=sprfi",
        "45_1,45_2,46_1,46_2,47_1,47_2,48_1,48_2,49_1,49_2=CE",
        "50,92=wzp", "51,93=w1kc", "52,94=w1kd", "53,95=w1ke", "54,96=w1kf",
        "55,56,97,98,255,256,297,298=erk", "57,99,257,299=w2kf",
        "58,59,60,61,62,100,101,102,103,104=pdzg",
        "63,105=dspr", "64,106=dsprkc", "65,107=dsprkd", "66,108=dsprke", "67,109=dsprkf",
        "68,110=dwo", "69,111=dwokc", "70,71,112,113=dwokd", "72,114=dwokf",
        "73,74,75,76,77,115,116,117,118,119=nld",
        "78,120=praut", "79,121=prautkc", "80,81,122,123=prautkd", "82,124=prautkf",
        "83,125=inzr", "84,85,86,87,126,127,128,129=inzrkc", "88,89,90,91,130,131,132,133=CF",
        "134,135,136,137=dmd", "138,139=CG", "140,141=p36p140", "142,143=suspo",
        "146,147=pitod", "148,149,150,151,152,153=winlu", "154,155,355,356,156=pitd2",
        "157,158=ulinw", "159,160=p36p159", "161,162=sse",
        "163,164,165,166=CI36", "167,168=CI36p167", "169,170,171,172,173,174=CI36p169",
        "175,176=CI36p175", "177,178=CI36p177",
        "179=CJ36", "180,181=CJ36p180", "182=pop", "183=skala", "184=dopod", "185,186=nazl",
        "188,189=spuz", "190,191=pitod2", "192=pitd3", "193=CK36p193", "196,197=CL36", "198=podnal", "202=CM36"};
}

/// Sub-fields come before the position that is worked out from them.
std::vector<tZakres> KolejnoscObliczen() {
    // Fields 255 to 257 precede 55, their sum. Fields 355 and 356 follow 155, which they divide,
    // and precede 157 to 162, whose limits use the parts. The boxes in 45 to 49 wait until the end
    // because their checks read amounts such as 58, 88 and 100; 311 waits for 140 and 141.
    return {{1, 44}, {50, 54}, {255, 257}, {55, 96}, {297, 299}, {97, 155}, {355, 356}, {156, 184},
            {385, 385}, {395, 395}, {185, 185}, {386, 386}, {396, 396}, {186, 205},
            {44, 49}, {311, 311}, {401, 407}};
}

std::vector<tZalacznik> Zalaczniki() {
    using namespace zalacznik;
    const tZalacznik pitC{alias::pitC, "F_PITC", "PIT/C(7)"};
    const tZalacznik pitM{alias::pitM, "F_PITM", "PIT/M(1)"};
    // The spouse's annexes are made from the taxpayer's entries, so a change to pitC or pitM
    // reaches both.
    return {pitC, Malzonka(pitC), PitD(), pitM, Malzonka(pitM), PitO(),
            Nip1(), Malzonka(Nip1()), Nip3(), Malzonka(Nip3()), Przelew()};
}

std::vector<tZaleznosciOd> Zaleznosci() {
    // Used for both PIT/M annexes. The recalculated range starts at the year in 5 and ends at the
    // field named as OstatniaKwota above, so the two ends must be kept in step with the form.
    const tZaleznosc rokZPitM = Kopia(5, 2).Przelicza("5..201");
    // The taxpayer's 1 and 12 to 14 are linked to the same annex fields as the spouse's 2 and 24
    // to 26. The annex therefore has one layout, and its alias decides whose data it gets.
    return {
        {alias::pitC, {Kopia(1, 1), Kopie({12, 14}, 2)}},
        {alias::pitCMalzonka, {Kopia(2, 1), Kopie({24, 26}, 2)}},
        ZaleznosciOdPitD(),
        {alias::pitM, {Kopia(1, 1), rokZPitM, Kopie({12, 14}, 3)}},
        {alias::pitMMalzonka, {Kopia(2, 1), rokZPitM, Kopie({24, 26}, 3)}},
        ZaleznosciOdPitO(polaZalacznikow),
        ZaleznosciOdNip(alias::nip1, polaZalacznikow),
        ZaleznosciOdNip(alias::nip1Malzonka, polaZalacznikow),
        ZaleznosciOdNip(alias::nip3, polaZalacznikow),
        ZaleznosciOdNip(alias::nip3Malzonka, polaZalacznikow),
    };
}

// clang-format on

} // namespace

tDefinicjaFormularza DefinicjaFormularza() {
    const QString pelnaNazwa = "PIT-36(1)(XI/2000/TZ)";
    // ZaleznosciZRegul goes together with the rules for field 0, which renew the year and list no
    // fields to recalculate. KolejnoscPol puts 311 just before 140, away from its place in the
    // order of calculation.
    return {
        .Nazwa = "F_PIT36",
        .Skrot = "PIT36",
        .PelnaNazwa = pelnaNazwa,
        .Tytul = pelnaNazwa + ' ' + tytulZeznania,
        .MiejsceWDrzewie = drzewoDeklaracji,
        .Wersja = 10,
        .Generacja = tGeneracja::Pierwsza,
        .Cechy = {tKodModulu::UzywaSkaliPodatkowej, tKodModulu::MaIndywidualnaSkale, tKodModulu::DomyslnieSkalaOgolna,
                  tKodModulu::KopiePol, tKodModulu::Informacja53},

        .Opis = OpisPit36(),
        .Papier = {.Polozenia = {{100, 80}, {50, 80}, {100, 80}, {70, 80}},
                   .PolozeniaNaArkuszu = {{2110, 0}, {70, 80}, {2090, 0}, {70, 80}},
                   .Arkusze = {{4, 1}, {2, 3}}},
        .Kolory = {{2, qRgb(229, 229, 229)}, {4, qRgb(239, 250, 209)}},

        .SprawdzIOblicz = ObliczPit36,
        .PoZmianiePola = BezRegul,
        .KolejnoscObliczen = KolejnoscObliczen(),
        .KolejnoscPol = {{1, 139}, {311, 311}, {140, 205}},
        .ZaleznosciZRegul = true,

        .PoleRoku = 5,
        .OpisDokumentu = [](const tOdczyt& zeznanie) { return OpisZeznania("PIT-36", zeznanie); },
        .ProceduraPola =
            [](const tOdczyt&, int pole) {
                // The name refers to the procedure exported below, so the two must be renamed
                // together. Fields 51 and 93 are the matching costs of the taxpayer and the
                // spouse.
                return QString(wsrod(pole, {51, 93}) ? "Komunikat1" : "");
            },
        .MapaPomocy = MapaPomocy(),

        .Zalaczniki = Zalaczniki(),
        .Zaleznosci = Zaleznosci(),
    };
}

// Because of noexcept, an exception thrown inside would end the program instead of reaching the
// caller.
VEXA_ENTRY void KOMUNIKAT1(const ParametryProceduryPola& parametry) noexcept {
    OstrzezOLimicieKosztow(parametry);
}
