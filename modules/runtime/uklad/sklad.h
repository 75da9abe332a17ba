#pragma once

#include "modules/runtime/opis/opis.h"
#include "modules/runtime/uklad/uklad_strony.h"

/// A page while it is being set, band under band from the top.
struct tSklad {
    tUkladStrony& Strona;
    int Y = 0;
    qreal Luz = 0;              ///< what an ordinary row gets beyond its least height
    qreal SumaUdzialow = 0;     ///< of the bands so far
    bool TylkoWysokosc = false; ///< only the heights are wanted: the cells themselves are not laid out

    /// Takes the next band, from `x` to the right edge. `udzial` is its share of the slack against a row's.
    QRect Pas(int x, int wysokosc, qreal udzial = 1) {
        SumaUdzialow += udzial;
        const QRect pas(x, Y, szerokoscStrony - x, wysokosc + static_cast<int>(Luz * udzial));
        Y += pas.height();
        return pas;
    }
};

/// The heading of the first page: the identifiers, the title and the legal basis.
void UlozNaglowek(tSklad& sklad, const opis::tFormularz& formularz);

/// The rows of a block, from `x` to the right edge. Each cell gets its top and its left line.
void UlozBlok(tSklad& sklad, const opis::tBlok& blok, int x);
