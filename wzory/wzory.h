#pragma once

#include "platform/export.h"
#include "platform/real.h"

#include <QString>

// The entries of WZORY.DLL: formulas typed in place of an amount, and amounts in words.
// A formula that cannot be evaluated gives 0; only TEKSTBLEDU tells that from a true zero.

/// A null or empty text gives 0 and leaves the last error as it was.
VEXA_ENTRY Real OBLICZWZOR3(const QString* tekst);
/// As OBLICZWZOR3, with the result rounded to a mantissa of 40 bits.
VEXA_ENTRY Real OBLICZWZOR2(const QString* tekst);
/// As OBLICZWZOR2, but first drops whatever stands before and after the formula, as in "razem 2+2 zł".
VEXA_ENTRY Real OBLICZWZOR(const QString& tekst);
VEXA_ENTRY Real OBLICZWYRAZENIE(const QString* tekst, bool przytnij);

/// Gives at most `rozmiar` - 1 characters of the last evaluation's error and answers their number plus one.
/// Without an error it answers 0 and leaves the buffer alone.
VEXA_ENTRY int TEKSTBLEDU(QString* bufor, int rozmiar);

/// Replaces the separators read from WIN.INI. A null character means no thousands separator.
VEXA_ENTRY void SEPARATORY(QChar dziesietny, QChar tysiecy);

/// "jeden tysiąc pięć zł  dwadzieścia gr"; empty from 10^15 zł on, where the powers have no more words.
VEXA_ENTRY void KONWERSJA_KWOTA_TEKST(Real kwota, int miejsca, QString* wynik);
/// The same with any units; `jednostkaUlamka` may be null.
VEXA_ENTRY void KONWERSJA_KWOTA_TEKST0(Real kwota, int miejsca, const QString* jednostka,
                                       const QString* jednostkaUlamka, QString* wynik);

/// Begins the error about a piece of a formula that is no number; that piece follows.
inline constexpr char znacznikBlednegoZapisu[] = "xxx_";
