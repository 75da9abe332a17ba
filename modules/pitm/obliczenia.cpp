/*
 * Calculates the PIT/M annex one field per call: row results first feed the totals 24 to 27, and
 * the box in field 28 then decides how much of 26 and 27 reaches fields 29 and 30. A call with
 * field 0 only renews the year.
 */
#include "modules/pitm/obliczenia.h"

namespace {

// The boxes of field 28.
constexpr int obojeRodzice = 1;
constexpr int jedenRodzic = 2;

class tRegulyPitM : public tRegulyZalacznikaOsoby {
public:
    using tRegulyZalacznikaOsoby::tRegulyZalacznikaOsoby;

    // clang-format off
    void Oblicz() {
        if (pole == 0)
            return odnowRok(2);
        daneOsoby(danePitM);
        switch (pole) {
        case 2: return Rok();
        case 7: return wynikBezZera(kwota(6));
        case 11: case 16: case 21: return dochodWiersza();
        case 12: case 17: case 22: return strataWiersza();
        case 24: return wynik(suma({6, 9, 14, 19}));
        // Row 1 has no costs field, so only three rows are added here.
        case 25: return wynik(suma({10, 15, 20}));
        case 26: return wynik(suma({7, 11, 16, 21}));
        case 27: return wynik(suma({8, 13, 18, 23}));
        case 28: return PrawoDoPozytkow();
        case 29: return CzescRodzica(26);
        case 30: koniecPol(); return CzescRodzica(27);
        }
    }
    // clang-format on

private:
    void Rok() {
        if (!wypelniono(pole) && kwota(29) != 0)
            uwaga("Brak roku w poz." + poz() + ".");
    }

    void PrawoDoPozytkow() {
        if (dokument && kwota(26) != 0 && !zaznaczono(pole, {obojeRodzice, jedenRodzic}))
            ostrzezenie("Nie zaznaczono kwadratu w poz." + poz() + " !");
    }

    // An income of 1000 gives 500 when both parents are marked; with the other box, or none, it
    // stays 1000.
    void CzescRodzica(int calosc) { wynik(zaznaczono(28, obojeRodzice) ? kwota(calosc) / 2 : kwota(calosc)); }
};

} // namespace

void ObliczPitM(const tPytanieOPole& pytanie) {
    tRegulyPitM(pytanie).Oblicz();
}
