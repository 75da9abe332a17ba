#pragma once

#include <QString>

// The field tables that the page object reads itself.

/// Fields that are filled in from the same stored data, such as one person's name and address.
struct tGrupaPol {
    QString Nazwa; ///< one that begins with "-" is no group
    quint16 Numer = 0;
    quint8 Rodzaj = 0;

    qint32 Wartosc() const { return Numer | Rodzaj << 16; }
};

/// The dictionary of a field.
struct tKluczPola {
    quint16 Pole = 0;
    quint8 Podnumer = 0;
    QString Klucz;
    tGrupaPol Grupa;
};

struct tNazwaPola {
    quint16 Pole = 0;
    QString Nazwa; ///< empty: its number
};
