/*
 * Calculates fields 7 to 11 of PIT/C, each from lower-numbered ones, and leaves the other fields
 * to the shared rules for a person's annex.
 */
#include "modules/pitc/obliczenia.h"

namespace {

class tRegulyPitC : public tRegulyZalacznikaOsoby {
public:
    using tRegulyZalacznikaOsoby::tRegulyZalacznikaOsoby;

    // clang-format off
    void Oblicz() {
        switch (pole) {
        case 7: return wynik(suma({5, 6}));
        case 9: return wynik(kwota(7) - kwota(8));
        // With no revenue the share is 0, which avoids dividing by zero.
        case 10: return wynikProcent(kwota(7) != 0 ? 100 * kwota(6) / kwota(7) : 0);
        // Multiplies by the share as field 10 holds it: 12 000 at 66 gives 7 920.
        case 11: koniecPol(); return wynik(kwota(9) * kwota(10) / 100);
        default: return daneOsoby(danePitC);
        }
    }
    // clang-format on
};

} // namespace

void ObliczPitC(const tPytanieOPole& pytanie) {
    tRegulyPitC(pytanie).Oblicz();
}
