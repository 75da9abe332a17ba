/*
 * Checks the NIP-1 form one field at a time. Oblicz looks for missing entries only when dokument
 * is set, but for contradictions on each call, and then takes over the person's data for
 * zgloszenieNip1. The rules shared with other such forms come from tRegulyZgloszenia.
 */
#include "modules/nip1/obliczenia.h"

#include "modules/runtime/zgloszenie/reguly_zgloszenia.h"

namespace {

// The boxes of 81 and 82 with which no one else keeps the records.
constexpr int bezDokumentacji = 4;
constexpr int weWlasnymZakresie = 2;

// From field 116 this leads to 124, from 129 to 137.
constexpr int odPowoduDoMiejscowosci = 8;

class tRegulyNip1 : public tRegulyZgloszenia {
public:
    using tRegulyZgloszenia::tRegulyZgloszenia;

    void Oblicz() {
        if (dokument)
            SprawdzKompletnosc();
        SprawdzZgodnosc();
        if (pole == 147)
            koniecPol();
        przejmijDaneOsoby(zgloszenieNip1);
    }

private:
    void SprawdzKompletnosc() {
        const bool obowiazkowe = wsrod(pole, {1, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 20, 145, 146, 147});
        // Field 7 is required only when the change of office is marked; the others in the list
        // above always are.
        if ((obowiazkowe || (pole == 7 && zeZmianaUrzedu())) && brakuje())
            nieWypelniono();

        switch (pole) {
        case 4: return wymaganyCel();
        case 6: return wymaganyZakresZmian();
        case 56: return wymaganyKwadrat({1, 2, 3}, rok(57) != 0);
        case 81: return wymaganyKwadrat({1, 2, 3, 4}, wypelniono(83));
        case 82: return wymaganyKwadrat({1, 2}, wypelniono(83));
        case 116:
        case 129: return wymaganyKwadrat({1, 2}, wypelniono(pole + odPowoduDoMiejscowosci));
        }
    }

    // Contradictions only bring a remark or a call to niewlasciwyZakresZmian; no value is changed
    // here. Fields 83 and 84 are checked against both 81 and 82, so one entry can bring two
    // remarks.
    void SprawdzZgodnosc() {
        switch (pole) {
        case 6:
            if (jestZakresZmian() && identyfikacyjne())
                uwaga("Zaznaczono kwadrat w poz." + poz() + " pomimo zaznaczenia kwadratu 1 w poz.4.");
            if (jestPoprzedniUrzad() && bezZmianyUrzedu())
                niewlasciwyZakresZmian();
            return;
        case 7: return ZbednePrzy(4, 1);
        case 83:
        case 84: ZbednePrzy(81, bezDokumentacji); return ZbednePrzy(82, weWlasnymZakresie);
        }
    }

    /// This field should be empty while that box is ticked.
    void ZbednePrzy(int innePole, int kratka) {
        if (wypelniono(pole) && zaznaczono(innePole, kratka)) {
            uwaga("Wypełniono poz." + poz() + " pomimo zaznaczenia kwadratu " + QString::number(kratka) + " w poz." +
                  poz(innePole));
        }
    }
};

} // namespace

void ObliczNip1(const tPytanieOPole& pytanie) {
    tRegulyNip1(pytanie).Oblicz();
}
