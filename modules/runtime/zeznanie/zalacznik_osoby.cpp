/*
 * Completes the definition of an annex that each spouse files separately, and gives the rule for
 * its personal data. The same copies are stated for PIT-36 and PIT-37. The spouse's copy reads
 * field 2 in place of 1, and 24..26 in place of 12..14.
 */
#include "modules/runtime/zeznanie/zalacznik_osoby.h"

#include "modules/runtime/aliasy.h"

namespace {

constexpr int poleNip = 1;

tZakres PolaOsoby(const tDaneOsoby& dane) {
    return {dane.Nazwisko, dane.Nazwisko + 2};
}

tZaleznosciOd ZaleznosciOdZeznania(const char* zeznanie, const tDaneOsoby& dane) {
    std::vector<tZaleznosc> kopie{Kopia(poleNip, 1, 2)};
    // Rok is 0 in an annex without a year; no copy may then be stated, as it would name field 0.
    if (dane.Rok)
        kopie.push_back(Kopia(dane.Rok, 5));
    kopie.push_back(Kopie(PolaOsoby(dane), 12, 24));
    return {zeznanie, kopie};
}

} // namespace

// The caller's values for the five members set here are overwritten; the rest pass through.
tDefinicjaFormularza ZalacznikOsoby(const tDaneOsoby& dane, tDefinicjaFormularza definicja) {
    definicja.MiejsceWDrzewie = drzewoZalacznikow;
    definicja.Cechy = {tKodModulu::Informacja53};
    definicja.Papier = {.Polozenia = {{90, 60}}, .PolozeniaNaArkuszu = {{2100, 0}}, .Arkusze = {{0, 1}}};
    definicja.PoleRoku = dane.Rok;
    definicja.Zaleznosci = {ZaleznosciOdZeznania(alias::pit36, dane), ZaleznosciOdZeznania(alias::pit37, dane)};
    return definicja;
}

void tRegulyZalacznikaOsoby::daneOsoby(const tDaneOsoby& dane) {
    if (!zrodlaKopii().empty())
        przejmijZZeznania(wlasnyAlias(dane.AliasMalzonka));
    if ((pole == poleNip || PolaOsoby(dane).Zawiera(pole)) && brakuje())
        uwaga("Nie wypełniono danych podatnika poz." + poz() + " .");
}
