#include "modules/runtime/reguly/odczyt.h"

Real tOdczyt::sumaOdDo(int pierwsze, int ostatnie) const {
    Real razem = 0;
    for (int pole = pierwsze; pole <= ostatnie; ++pole)
        razem += kwota(pole);
    return razem;
}

QString tOdczyt::teksty(tNumery pola, const QString& separator) const {
    QStringList czesci;
    for (const int pole : pola)
        czesci << tekst(pole);
    return czesci.join(separator);
}
