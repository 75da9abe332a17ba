#pragma once

#include "contract/pole.h"

#include <QString>

/// "12", or "12s1" for field 12 of sheet 1.
QString NrIStronica(TNrPola klucz);
TNrPola IdPolaZNrIStronicy(const QString& tekst);

/// The value of a field of boxes is a text of "0" and "1"; character n, counted from 0, is box n.
bool FlagaPola(const QString& flagi, int kratka);
QString UstawFlagePola(QString flagi, int kratka, bool zaznaczona);

/// From one field to another, both included. In a form with a calculation order these are places in that order.
struct tZakresPol {
    quint16 Od = 0;
    quint16 Do = 0;

    bool operator==(const tZakresPol&) const = default;
};
