/*
 * Holds the table that links one person's data in a return to the fields of a registration form.
 * MapaPol expands a compact row into pairs of own field and source field. ZrodloPola searches
 * those pairs for one field, and ZaleznosciZgloszenia lists them for every row as dependencies, so
 * both work from the same mapping.
 */
#include "modules/runtime/zgloszenie/zeznania_powiazane.h"

#include "modules/runtime/aliasy.h"
#include "modules/runtime/zgloszenie/pola.h"

#include <array>

namespace {

/// The return has no such field.
constexpr int brak = 999;

// How many consecutive fields, from the voivodeship on, stand in the same order in the form and in
// the return.
constexpr int polAdresu = 9;

// clang-format off
constexpr auto zeznania = std::to_array<tZeznaniePowiazane>({
    // module      alias    NIP  surname  office  country  voivodeship
    {"F_PIT30",    "",      1,   6,       brak,   9,       10},
    {"F_PIT31",    "_MAZ",  1,   10,      brak,   13,      14},
    {"F_PIT31",    "_ZONA", 2,   23,      brak,   26,      27},
    {"F_PIT32",    "",      1,   6,       brak,   9,       10},
    {"F_PIT33",    "_MAZ",  1,   10,      brak,   13,      14},
    {"F_PIT33",    "_ZONA", 2,   23,      brak,   26,      27},
    {"F_PIT34",    "",      1,   7,       brak,   10,      11},
    {"F_PIT35",    "",      1,   7,       brak,   10,      11},
    {"E_PIT28",    "",      1,   6,       5,      9,       10},
    {alias::pit36, "",      1,   12,      7,      brak,    15},
    {alias::pit36, "_MAL",  2,   24,      7,      brak,    27},
    {alias::pit37, "",      1,   12,      7,      brak,    15},
    {alias::pit37, "_MAL",  2,   24,      7,      brak,    27},
    {alias::pit28, "",      1,   6,       5,      9,       10},
});
// clang-format on

/// Each own field with the return's.
std::vector<std::pair<int, int>> MapaPol(const tZgloszenie& zgloszenie, const tZeznaniePowiazane& zeznanie) {
    using namespace nip;
    // A row stores only the first number of a run: with surname 23, the first name comes from 24
    // and the date of birth from 25.
    std::vector<std::pair<int, int>> mapa{
        {poleNip, zeznanie.Nip},
        {poleNazwiska, zeznanie.Nazwisko},
        {poleImienia, zeznanie.Nazwisko + 1},
        {poleDatyUrodzenia, zeznanie.Nazwisko + 2},
        {poleUrzedu, zeznanie.Urzad},
        {zgloszenie.PoleKraju, zeznanie.Kraj},
    };
    // The form's address fields follow its country directly; with Wojewodztwo 27 they draw on 27
    // to 35.
    for (int kolejne = 0; kolejne < polAdresu; ++kolejne)
        mapa.emplace_back(zgloszenie.PoleKraju + 1 + kolejne, zeznanie.Wojewodztwo + kolejne);
    return mapa;
}

} // namespace

std::span<const tZeznaniePowiazane> ZeznaniaPowiazane() {
    return zeznania;
}

std::optional<int> ZrodloPola(const tZgloszenie& zgloszenie, const tZeznaniePowiazane& zeznanie, int pole) {
    for (const auto& [wlasne, zrodlo] : MapaPol(zgloszenie, zeznanie)) {
        // A field mapped to brak counts as having no source, such as the country in the rows of
        // alias::pit36.
        if (wlasne == pole && zrodlo != brak)
            return zrodlo;
    }
    return {};
}

std::vector<tZaleznosciOd> ZaleznosciZgloszenia(const tZgloszenie& zgloszenie) {
    std::vector<tZaleznosciOd> zaleznosci;
    for (const tZeznaniePowiazane& zeznanie : zeznania) {
        // Rows are not merged: a module with two rows, one for each person, gets two entries.
        zaleznosci.push_back({zeznanie.Modul, {}});
        for (const auto& [wlasne, zrodlo] : MapaPol(zgloszenie, zeznanie))
            zaleznosci.back().Pola.push_back(Zalezne(QString::number(wlasne), QString::number(zrodlo)));
    }
    return zaleznosci;
}
