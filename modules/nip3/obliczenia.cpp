/*
 * Checks NIP-3 one field at a time and takes over the person's data through the base class.
 * ObliczNip3 makes a rule object for the field asked about; the checks run only when dokument is
 * set, the takeover in either case.
 */
#include "modules/nip3/obliczenia.h"

#include "modules/runtime/zgloszenie/reguly_zgloszenia.h"

namespace {

class tRegulyNip3 : public tRegulyZgloszenia {
public:
    using tRegulyZgloszenia::tRegulyZgloszenia;

    void Oblicz() {
        if (dokument)
            Sprawdz();
        // The last field before the office's part, which has 70 to 77.
        if (pole == 69)
            koniecPol();
        przejmijDaneOsoby(zgloszenieNip3);
    }

private:
    void Sprawdz() {
        if (wsrod(pole, {5, 8, 9, 10, 12, 13, 14, 15, 18, 19, 20, 64, 65, 66}) && brakuje())
            nieWypelniono();

        switch (pole) {
        case 1: return SprawdzNip();
        case 4: return SprawdzCel();
        case 6: return SprawdzZakresZmian();
        case 16:
            if (wypelniono(9) && !zaznaczono(pole, {1, 2}))
                uwaga("Nie zaznaczono kwadratu w poz." + poz() + ".");
        }
    }

    /// Who registers for the first time has no number yet.
    void SprawdzNip() {
        if (!wypelniono(pole) && !identyfikacyjne())
            nieWypelniono();
        if (wypelniono(pole) && identyfikacyjne())
            uwaga("W poz.1 wpisano numer NIP mimo zaznaczenia kwadratu 1. w poz.4.");
    }

    void SprawdzCel() {
        wymaganyCel();
        // One filled field is enough for the message, whether 7 or one in the two rows of changes,
        // 21 to 24.
        if (identyfikacyjne() && !teksty({7, 21, 22, 23, 24}, "").isEmpty())
            uwaga("W poz.4 zaznaczono niewłaściwy kwadrat ponieważ wypełniono dane aktualizacyjne.");
    }

    void SprawdzZakresZmian() {
        wymaganyZakresZmian();
        // The first condition wins, so a first registration that names a previous office without a
        // change of office gets one message and not two.
        if (jestPoprzedniUrzad() && bezZmianyUrzedu())
            niewlasciwyZakresZmian();
        else if (identyfikacyjne() && (jestPoprzedniUrzad() || jestZakresZmian()))
            uwaga("Wypełniono poz.6 lub poz.7 pomimo zaznaczenia kwadratu 1 w poz.4.");
    }
};

} // namespace

void ObliczNip3(const tPytanieOPole& pytanie) {
    tRegulyNip3(pytanie).Oblicz();
}
