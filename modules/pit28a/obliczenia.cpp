/*
 * Applies the rules of the PIT-28/A annex to one field per call, through a short-lived object
 * built from the question. Field 0 goes no further than odnowRok(2).
 */
#include "modules/pit28a/obliczenia.h"

namespace {

class tRegulyPit28A : public tReguly {
public:
    using tReguly::tReguly;

    // clang-format off
    void Oblicz() {
        if (pole == 0)
            return odnowRok(2);
        przejmijZZeznania();
        switch (pole) {
        case 1: case 3: case 4: case 5: return wymagane();
        case 2: return SprawdzRok();
        case 6: case 7: case 8: return SprawdzDaneDzialalnosci();
        case 14: return wynik(sumaOdDo(9, 13));
        }
    }
    // clang-format on

private:
    void SprawdzRok() {
        if (brakuje())
            uwaga("Brak roku w poz." + poz() + " .");
    }

    // An annex without revenue needs no details of the activity: 6 to 8 become required once the
    // total in 14 is not 0.
    void SprawdzDaneDzialalnosci() {
        if (kwota(14) != 0)
            wymagane();
    }
};

} // namespace

void ObliczPit28A(const tPytanieOPole& pytanie) {
    tRegulyPit28A(pytanie).Oblicz();
}
