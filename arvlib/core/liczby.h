#pragma once

#include "platform/profile.h"
#include "platform/real.h"

#include <QString>

#include <optional>

/// The position, from 1, of the first wrong character in the last TekstNaLiczbe or TekstNaReal; 0 when none was.
inline int KodBleduLiczby = 0;
/// The same for KwotaZTekstu.
inline int KodBleduKwoty = 0;

/// The separators of typed and shown numbers: those of WIN.INI until they are assigned.
platform::Separators& SeparatoryLiczb();

struct OdczytanaLiczba {
    int Wartosc = 0;
    int KodBledu = 0;
};

/// Leading blanks, a sign, and decimal digits or hexadecimal ones after "$". A wrong text gives 0.
OdczytanaLiczba OdczytajLiczbe(QStringView tekst);
/// The same, with the error left in KodBleduLiczby.
int TekstNaLiczbe(QStringView tekst);
/// "." is the point. A wrong text gives 0.
Real TekstNaReal(QStringView tekst);
/// An amount as people type it: "1 234,50", "1234.5", "12,-". A wrong text gives 0.
Real KwotaZTekstu(const QString& tekst);
/// The same, but none for a wrong text; an empty one is 0.
std::optional<Real> KwotaLubBrak(const QString& tekst);

/// "1234.50"; from ten decimals on without closing zeros.
QString RealNaTekst(Real wartosc, int miejsca);
/// "1 234,50"; more than nine decimals mean nine, without closing zeros. "?" for what is no number.
QString FormatujKwote(Real wartosc, int miejsca);
/// Drops the closing zeros, and the decimal separator if it is then last.
QString UsunZeraKoncowe(const QString& tekst);
