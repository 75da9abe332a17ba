/*
 * Builds joined texts, sums and title parts on top of the single-field reads.
 */
#include "modules/runtime/reguly/odczyt.h"

QString tOdczyt::wypelnione(tNumery pola, const QString& separator) const {
    QStringList teksty;
    for (const int pole : pola) {
        // Trimming comes before the test, so a field of blanks alone adds neither a word nor a
        // separator.
        if (const QString wpisany = tekst(pole).trimmed(); !wpisany.isEmpty())
            teksty << wpisany;
    }
    return teksty.join(separator);
}

QString OpisZNazwiskami(const QString& symbol, const QString& dopisek, const QString& nazwiska) {
    return nazwiska.isEmpty() ? symbol : symbol + dopisek + nazwiska;
}

QString DopisekRoku(int rok, const QString& poRoku) {
    return rok > 0 ? " - " + QString::number(rok) + poRoku : QString(" - ");
}

Real tOdczyt::sumaOdDo(int pierwsze, int ostatnie) const {
    Real razem = 0;
    // Both ends count; a first number above the last gives 0.
    for (int pole = pierwsze; pole <= ostatnie; ++pole)
        razem += kwota(pole);
    return razem;
}
