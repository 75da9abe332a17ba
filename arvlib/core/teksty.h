#pragma once

#include <QString>

/// The part before the first "=", or the whole text when there is none.
QString CzescNazwy(const QString& tekst);
/// The part after the first "=", or nothing.
QString CzescWartosci(const QString& tekst);

/// The word around a position, which counts from 1 and is moved to the word's start. On a delimiter it is empty.
QString DajSlowo(const QString& tekst, int& pozycja, QStringView ograniczniki);
void UsunSlowo(QString& tekst, int pozycja, QStringView ograniczniki);

/// Equal but for letter case, as the names of sections, keys, files and aliases are.
inline bool TaSamaNazwa(const QString& a, const QString& b) {
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

/// Puts zeros in front, up to the width.
QString UzupelnijZerami(const QString& tekst, int szerokosc);

/// False only when one of the file's first 1000 bytes is zero.
bool CzyZbiorTekstowy(const QString& nazwa);
