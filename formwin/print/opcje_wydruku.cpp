#include "formwin/print/opcje_wydruku.h"

#include <algorithm>

namespace {

constexpr TParamWydruku trybyRozmiaru = pwOryginalnyRozmiar | pwDopasujDoKartki | pwWgSkali;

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
    if (wynik.testFlag(pwDopasujDoKartki))
        wynik.setFlag(pwUsunMarg, false);
    return wynik;
}

tPrzebiegi UlozPrzebiegi(int odStrony, int doStrony, TParamWydruku parametry) {
    tPrzebiegi przebiegi;
    for (int strona = odStrony; strona <= std::max(odStrony, doStrony); ++strona) {
        const bool naOdwrocie = parametry.testFlag(pwNajpierwNiepar) && strona % 2 == 0;
        (naOdwrocie ? przebiegi.Drugi : przebiegi.Pierwszy) << strona;
    }
    if (parametry.testFlag(pwParzysteOdwrotnie))
        std::ranges::reverse(przebiegi.Drugi);
    return przebiegi;
}
