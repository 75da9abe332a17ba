/*
 * Converts field keys to and from text, and reads or sets single boxes in a text of flags.
 */
#include "formdoc/dane/klucze_pol.h"

QString NrIStronica(TNrPola klucz) {
    const QString pole = QString::number(klucz.Pole);
    return klucz.Stronica == 0 ? pole : pole + 's' + QString::number(klucz.Stronica);
}

TNrPola IdPolaZNrIStronicy(const QString& tekst) {
    // Without an 's' the second section is empty, which toUShort reads as sheet 0.
    return IdPola(tekst.section('s', 0, 0).toUShort(), tekst.section('s', 1).toUShort());
}

bool FlagaPola(const QString& flagi, int kratka) {
    return kratka >= 0 && kratka < flagi.size() && flagi[kratka] == '1';
}

QString UstawFlagePola(QString flagi, int kratka, bool zaznaczona) {
    if (kratka < 0)
        return flagi;
    // A short text is padded first, so setting box 3 of "1" gives "1000" and then "1001".
    flagi = flagi.leftJustified(kratka + 1, '0');
    flagi[kratka] = zaznaczona ? u'1' : u'0';
    return flagi;
}
