#include "modules/runtime/reguly/odczyt.h"

Real tOdczyt::sumaOdDo(int pierwsze, int ostatnie) const {
    Real razem = 0;
    for (int pole = pierwsze; pole <= ostatnie; ++pole)
        razem += kwota(pole);
    return razem;
}
