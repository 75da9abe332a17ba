#include "formdoc/dokument/lista_bledow.h"

#include "formdoc/program/dane_globalne.h"

#include <algorithm>

void TListaBledow::DopiszBlad(const QString& tekst, TNrPola pole, tRodzajKomunikatu rodzaj) {
    if (const TRBledu blad{tekst, pole, rodzaj}; !contains(blad))
        append(blad);
}

int IleKomunikatow(const QList<TRBledu>& lista) {
    return static_cast<int>(std::ranges::count_if(lista, [](const TRBledu& blad) {
        return blad.Rodzaj != tRodzajKomunikatu::Informacja || DaneGlobalne().InfoWBledach;
    }));
}
