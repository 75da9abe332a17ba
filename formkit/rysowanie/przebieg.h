#pragma once

#include "contract/kontekst_druku.h"

#include <QRectF>

#include <cmath>
#include <span>

// What every drawing entry does alike: the measuring pass, and deciding whether to draw.

inline QRectF Prostokat(qreal x1, qreal y1, qreal x2, qreal y2) {
    return QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
}

template <class... Wspolrzedna>
void Przeskaluj(Wspolrzedna&... wspolrzedne) {
    constexpr int skala = 10;
    ((wspolrzedne *= skala), ...);
}

inline void PoszerzZasieg(tObszar& zasieg, const QRectF& miejsce) {
    zasieg.X1 = std::min(zasieg.X1, static_cast<int>(std::floor(miejsce.left())));
    zasieg.Y1 = std::min(zasieg.Y1, static_cast<int>(std::floor(miejsce.top())));
    zasieg.X2 = std::max(zasieg.X2, static_cast<int>(std::ceil(miejsce.right())));
    zasieg.Y2 = std::max(zasieg.Y2, static_cast<int>(std::ceil(miejsce.bottom())));
}

/// In a measuring pass that is no search, scales the entries or widens the extent by their places.
template <class Wpis>
void Zmierz(tKontekstDruku& kontekst, std::span<Wpis> tablica, auto miejsce, auto przeskaluj) {
    if (kontekst.Przerwano || !kontekst.Pomiar || kontekst.Szukanie)
        return;
    for (Wpis& wpis : tablica) {
        if (kontekst.Skalowanie)
            przeskaluj(wpis);
        else
            PoszerzZasieg(kontekst.Zasieg, miejsce(wpis));
    }
}

inline bool CzySzukac(const tKontekstDruku& kontekst) {
    return !kontekst.Przerwano && kontekst.Pomiar && kontekst.Szukanie && !kontekst.Znaleziono;
}

/// Whether this is a drawing pass that asks for any of these layers.
inline bool CzyRysowac(const tKontekstDruku& kontekst, tFlagiDruku warstwy) {
    return !kontekst.Przerwano && !kontekst.Pomiar && !kontekst.BezRysowania && kontekst.Painter &&
           kontekst.Flagi.testAnyFlags(warstwy);
}
