/*
 * Turns the choices for a print-out into a consistent set of options, drawing flags and an order
 * of pages. The functions keep no state, so their results depend on the arguments alone.
 * FlagiWarstw makes the flags from the settings, and FlagiDrukarki adjusts such a set to a
 * printer's resolution and driver.
 */
#include "formwin/print/opcje_wydruku.h"

#include <algorithm>

namespace {

// Dots per inch below which a printer clogs heavy type, and breaks up italics.
constexpr int rozdzielczoscPelnychLiter = 300;
constexpr int rozdzielczoscPochylychLiter = 240;

constexpr TParamWydruku trybyRozmiaru = pwOryginalnyRozmiar | pwDopasujDoKartki | pwWgSkali;

// Tries the newly added modes first, then those in `nowe`. If pwWgSkali joins pwOryginalnyRozmiar,
// the first round sees only pwWgSkali and picks it. Among several candidates the order of the
// inner list decides.
TCoWWydruku WybierzTrybRozmiaru(TParamWydruku nowe, TParamWydruku poprzednie) {
    for (const TParamWydruku kandydaci : {nowe & ~poprzednie, nowe}) {
        for (const TCoWWydruku tryb : {pwOryginalnyRozmiar, pwDopasujDoKartki, pwWgSkali}) {
            if (kandydaci.testFlag(tryb))
                return tryb;
        }
    }
    return pwOryginalnyRozmiar;
}

} // namespace

TParamWydruku UzgodnijParametry(TParamWydruku nowe, TParamWydruku poprzednie) {
    if (!nowe)
        return domyslneParametryWydruku;
    TParamWydruku wynik = (nowe & ~trybyRozmiaru) | WybierzTrybRozmiaru(nowe, poprzednie);
    // Fitting to the sheet and pwUsunMarg do not go together; the size mode wins.
    if (wynik.testFlag(pwDopasujDoKartki))
        wynik.setFlag(pwUsunMarg, false);
    return wynik;
}

tFlagiDruku FlagiWarstw(const tUstawieniaWydruku& ustawienia) {
    return (tFlagaDruku::BezTla | tFlagaDruku::BezPrzerywania)
        .setFlag(tFlagaDruku::Ramki, ustawienia.Opcja(pwRamki))
        .setFlag(tFlagaDruku::Wypelnienia, ustawienia.Opcja(pwObliczenia))
        .setFlag(tFlagaDruku::Cieniowanie, ustawienia.Opcja(pwZacieniowania))
        .setFlag(tFlagaDruku::OpisyPol, ustawienia.Opcja(pwOpisyPol));
}

// At 200 dots per inch italics are dropped and LzejszeCzcionki is set; at 240 italics stay; from
// 300 neither limit applies.
tFlagiDruku FlagiDrukarki(tFlagiDruku flagi, int rozdzielczosc, tOpcjeSterownika sterownik) {
    if (rozdzielczosc < rozdzielczoscPochylychLiter)
        flagi.setFlag(tFlagaDruku::PochyleWartosci, false);
    return (flagi | tFlagaDruku::KopiujPioro)
        .setFlag(tFlagaDruku::TekstySzybkie, false)
        .setFlag(tFlagaDruku::LzejszeCzcionki, rozdzielczosc < rozdzielczoscPelnychLiter)
        .setFlag(tFlagaDruku::ZnakPoZnaku, sterownik.testFlag(tOpcjaSterownika::PostScript));
}

// Pages 1 to 5 with pwNajpierwNiepar give 1, 3, 5 and then 2, 4, which pwParzysteOdwrotnie turns
// into 4, 2. For a file the second pass stays empty. A doStrony below odStrony still gives the one
// page odStrony.
tPrzebiegi UlozPrzebiegi(int odStrony, int doStrony, TParamWydruku parametry, bool doPliku) {
    tPrzebiegi przebiegi;
    for (int strona = odStrony; strona <= std::max(odStrony, doStrony); ++strona) {
        const bool naOdwrocie = parametry.testFlag(pwNajpierwNiepar) && !doPliku && strona % 2 == 0;
        (naOdwrocie ? przebiegi.Drugi : przebiegi.Pierwszy) << strona;
    }
    if (parametry.testFlag(pwParzysteOdwrotnie))
        std::ranges::reverse(przebiegi.Drugi);
    return przebiegi;
}
