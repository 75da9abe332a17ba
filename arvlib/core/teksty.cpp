/*
 * Cuts name=value parts and delimited words out of texts, pads texts with zeros and samples files
 * for zero bytes. Word positions count from 1 outside and from 0 inside, and UsunSlowo relies on
 * DajSlowo moving the position to the word's start.
 */
#include "arvlib/core/teksty.h"

#include "arvlib/core/string_list_ex.h"
#include "platform/paths.h"

#include <QFile>

#include <algorithm>

QString CzescNazwy(const QString& tekst) {
    return NazwaLinii(tekst);
}

QString CzescWartosci(const QString& tekst) {
    return WartoscLinii(tekst);
}

QString DajSlowo(const QString& tekst, int& pozycja, QStringView ograniczniki) {
    // Indexes outside the text count as delimiters, which stops both scans at its ends.
    const auto wSlowie = [&](qsizetype i) { return i >= 0 && i < tekst.size() && !ograniczniki.contains(tekst[i]); };
    pozycja = std::max(pozycja, 1);
    int poczatek = pozycja - 1;
    int koniec = poczatek;
    if (!wSlowie(poczatek))
        return {};
    while (wSlowie(poczatek - 1))
        --poczatek;
    while (wSlowie(koniec))
        ++koniec;
    // In "ab cd" with a space as delimiter, position 5 becomes 4 and the answer is "cd".
    pozycja = poczatek + 1;
    return tekst.sliced(poczatek, koniec - poczatek);
}

void UsunSlowo(QString& tekst, int pozycja, QStringView ograniczniki) {
    const QString slowo = DajSlowo(tekst, pozycja, ograniczniki);
    // On a delimiter the word is empty, so nothing is removed. Delimiters around a removed word
    // stay.
    tekst.remove(pozycja - 1, slowo.size());
}

QString UzupelnijZerami(const QString& tekst, int szerokosc) {
    return tekst.rightJustified(szerokosc, '0');
}

bool CzyZbiorTekstowy(const QString& nazwa) {
    constexpr int dlugoscProbki = 1000;
    QFile plik(platform::FindPath(nazwa));
    // A file that cannot be opened counts as text.
    return !plik.open(QIODevice::ReadOnly) || !plik.read(dlugoscProbki).contains('\0');
}
