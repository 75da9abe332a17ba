#pragma once

#include "contract/pole.h"

/// The field under the editor. Without one, its number is 0.
struct tBiezacePole {
    TNrPola Klucz;
    int Kratka = 0; ///< from 1 in a field of tick boxes
    tTypPola Typ = tTypPola::Tekst;
    tSkladnikiDaty SkladnikiDaty = pelnaData;
    tRodzajPola Rodzaj = tRodzajPola::Brak;
    int Strona = 0; ///< 0 for a field that only the boards show
    int IloscLinii = 1;

    explicit operator bool() const { return Klucz.Pole != 0; }
    bool JestKratka() const { return Rodzaj == tRodzajPola::Przelacznik; }
};
