/*
 * Defines the PIT-28 module: its pages, paper, rules and annexes, and the links by which a change
 * in another form reaches this one. DefinicjaFormularza collects them from the helpers above it.
 * The annex fields named in the links and in RekordyPol repeat those that ObliczPit28 reads, so a
 * rule that starts to read another annex field needs its link here too, or its result may stay out
 * of date.
 */
#include "modules/pit28/obliczenia.h"
#include "modules/pit28/opis.h"
#include "modules/pit28/zalaczniki.h"
#include "modules/runtime/aliasy.h"
#include "modules/runtime/zeznanie/definicja_zeznania.h"

namespace {

constexpr int rokPitD = 2000;

std::vector<tZalacznik> Zalaczniki() {
    using namespace zalacznik;
    std::vector lista{PitD(), PitO()};
    const auto dodaj = [&](std::span<const char* const> aliasy, const char* modul, const QString& symbol) {
        // There are four ordinals, and at throws std::out_of_range for a fifth alias, so a longer
        // alias list needs a longer array.
        constexpr std::array ktory{" pierwszy", " drugi", " trzeci", " czwarty"};
        for (size_t i = 0; i < aliasy.size(); ++i)
            lista.push_back({aliasy[i], modul, symbol + ktory.at(i)});
    };
    dodaj(alias::pit28A, "F_PIT28A", "PIT-28/A(7)");
    dodaj(alias::pit28B, "F_PIT28B", "PIT-28/B(7)");
    lista.insert(lista.end(), {Nip1(), Nip3(), Przelew()});
    return lista;
}

tZaleznosciOd OdZgloszenia(const char* aliasNip, int poleKraju) {
    // The field here comes first and its source second. With 27 for NIP-1, fields 9 to 18 are
    // copied from 27 to 36; with 31 for NIP-3, from 31 to 40.
    return {aliasNip, {Kopia(1, 1), Kopie({6, 7}, 9), Kopia(8, 14), Kopie({9, 18}, poleKraju)}};
}

/// The revenue is watched rate by rate, because it can move between rates under a total that stays the same.
tZaleznosciOd OdPrzychodow(const char* aliasZalacznika, const QString& pola, const QString& przychody) {
    return {aliasZalacznika, {Kopia(1, 1), Kopia(4, 2), Kopie({6, 8}, 3), Zalezne(pola, przychody)}};
}

std::vector<tZaleznosciOd> Zaleznosci() {
    std::vector<tZaleznosciOd> zaleznosci{
        {alias::pitO,
         {Kopia(1, 1, 2), Kopia(4, 3), Kopie({6, 8}, 4, 7), Zalezne("44..97", "27,28"), Zalezne("72..97", "46,47")}},
        {alias::pitD,
         {Kopia(1, 1, 2), Kopie({6, 8}, 3, 15), Kopie({10, 18}, 6, 18), Zalezne("47..98", "55,57,58"),
          Zalezne("76..98", "97,99,100")}},
        OdZgloszenia(alias::nip1, 27),
        OdZgloszenia(alias::nip3, 31),
    };
    // PIT-28/A feeds the row from 19, so 25 to 30, the row of PIT-28/B, are not in its list; the
    // list for PIT-28/B starts at 25 for the same reason.
    for (const char* pit28A : alias::pit28A)
        zaleznosci.push_back(OdPrzychodow(pit28A, "19..24,31..102", "9..14"));
    for (const char* pit28B : alias::pit28B)
        zaleznosci.push_back(OdPrzychodow(pit28B, "25..103", "59..64"));
    return zaleznosci;
}

// The PIT-D fields passed here are the same as in the links above: 55, 57 and 58 for 47, and 97,
// 99 and 100 for 76.
std::vector<tRekordPola> RekordyPitD(tNumery pola) {
    std::vector<tRekordPola> rekordy;
    for (const int pole : pola)
        rekordy.push_back({.Modul = "F_PITD", .Pole = pole, .Rok = rokPitD, .Domyslny = false});
    return rekordy;
}

} // namespace

tDefinicjaFormularza DefinicjaFormularza() {
    const QString pelnaNazwa = "PIT-28(7)(XI/2000/TZ)";
    // Arkusze pairs pages 4 and 1, then 2 and 3. The second page of a pair has the large offset on
    // the sheet, so these are the first and third entries, 2110 and 2090.
    return {
        .Nazwa = "F_PIT28",
        .Skrot = "PIT28",
        .PelnaNazwa = pelnaNazwa,
        .Tytul = pelnaNazwa + " Zeznanie o wysokości uzyskanego przychodu, wysokości dokonanych odliczeń i należnego "
                              "ryczałtu od przychodów ewidencjonowanych.",
        .MiejsceWDrzewie = drzewoDeklaracji,
        .Wersja = 70,
        .Poprzednik = "E_PIT28",
        .Generacja = tGeneracja::Druga,
        .Cechy = {tKodModulu::Informacja53},

        .Opis = OpisPit28(),
        .Papier = {.Polozenia = {{100, 80}, {50, 80}, {100, 80}, {70, 80}},
                   .PolozeniaNaArkuszu = {{2110, 0}, {70, 80}, {2090, 0}, {70, 80}},
                   .Arkusze = {{4, 1}, {2, 3}}},

        .SprawdzIOblicz = ObliczPit28,
        .PoZmianiePola = BezRegul,

        .PoleRoku = 4,
        .OpisDokumentu =
            [](const tOdczyt& zeznanie) {
                return OpisZNazwiskami("PIT-28", DopisekRoku(zeznanie.rok(4)), zeznanie.wypelnione({6, 7}));
            },
        .RekordyPol = {{44, {{"F_PITO", 27}}},
                       {47, RekordyPitD({55, 57, 58})},
                       {72, {{"F_PITO", 46}}},
                       {76, RekordyPitD({97, 99, 100})}},
        .MapaPomocy = {"nPl=f_pit28.hta", "index=f_pit28.htm", "4=dane", "84=p28p84"},

        .Zalaczniki = Zalaczniki(),
        .Zaleznosci = Zaleznosci(),
    };
}
