/*
 * Turns typed text into numbers and numbers into shown text. Most parsers give 0 for a wrong text
 * and leave the error position in a global that the next parse overwrites, so a caller must look
 * at it at once; OdczytajLiczbe returns the position instead. Amounts use the separators of
 * SeparatoryLiczb in both directions, plain numbers do not.
 */
#include "arvlib/core/liczby.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int maxStalychMiejsc = 9;

bool JestPrzecinkiem(QChar znak) {
    return znak == ',' || znak == '.';
}

/// People type either "," or "." for the point. Where one of them also groups thousands,
/// only one or two digits after it tell which is meant.
void UjednolicPrzecinek(QString& kwota, platform::Separators separatory) {
    // With a blank for thousands, the last comma or point is the decimal one: "1234.5" becomes
    // "1234,5" where the decimal separator is a comma.
    if (!JestPrzecinkiem(separatory.Thousands)) {
        if (const qsizetype ostatni = std::max(kwota.lastIndexOf(','), kwota.lastIndexOf('.')); ostatni >= 0)
            kwota[ostatni] = separatory.Decimal;
        return;
    }
    // With "." for thousands and "," for decimals, "1.50" becomes "1,50", while the point in
    // "1.234" is fourth from the end and stays a grouping mark. Texts shorter than three
    // characters give negative positions, hence the check against 0.
    for (const qsizetype miejsce : {kwota.size() - 2, kwota.size() - 3}) {
        if (miejsce >= 0 && JestPrzecinkiem(kwota[miejsce]))
            kwota[miejsce] = separatory.Decimal;
    }
}

} // namespace

platform::Separators& SeparatoryLiczb() {
    static platform::Separators separatory = platform::ProfileSeparators();
    return separatory;
}

OdczytanaLiczba OdczytajLiczbe(QStringView tekst) {
    const QByteArray znaki = tekst.toLatin1();
    const char* miejsce = znaki.constData();
    const auto pomin = [&](char znak) { return *miejsce == znak && ++miejsce; };
    while (pomin(' ')) {
    }
    // A plus ends the search for a sign, so in "+-5" the minus is left to from_chars, which takes
    // none for an unsigned type; the error is then at 2.
    const bool ujemna = !pomin('+') && pomin('-');
    const bool szesnastkowa = pomin('$');

    quint32 modul = 0;
    const auto [koniec, blad] =
        std::from_chars(miejsce, znaki.constData() + znaki.size(), modul, szesnastkowa ? 16 : 10);
    const int odczytanych = static_cast<int>(koniec - znaki.constData());
    // Hexadecimal digits may fill all 32 bits.
    const bool zaDuza = !szesnastkowa && modul > quint32{std::numeric_limits<int>::max()} + (ujemna ? 1 : 0);
    // A number that is too large puts the error on its last digit, 10 for "2147483648"; the next
    // return points one past the digits read, 3 for "12a".
    if (zaDuza || blad == std::errc::result_out_of_range)
        return {0, odczytanych};
    if (blad != std::errc() || odczytanych < znaki.size())
        return {0, odczytanych + 1};
    // Negating as quint32 wraps, so "-2147483648" reaches the smallest int without overflow;
    // "$FFFFFFFF" gives -1.
    return {static_cast<int>(ujemna ? 0 - modul : modul)};
}

int TekstNaLiczbe(QStringView tekst) {
    const OdczytanaLiczba liczba = OdczytajLiczbe(tekst);
    KodBleduLiczby = liczba.KodBledu;
    return liczba.Wartosc;
}

Real TekstNaReal(QStringView tekst) {
    const platform::ParsedReal liczba = platform::ParseReal(tekst);
    KodBleduLiczby = liczba.ErrorPosition;
    return liczba.Value;
}

Real KwotaZTekstu(const QString& tekst) {
    const platform::Separators separatory = SeparatoryLiczb();
    QString kwota = platform::WithoutDash(tekst, separatory.Decimal);
    // Must come before the grouping is removed: with "." for thousands, "1.50" would otherwise
    // turn into 150.
    UjednolicPrzecinek(kwota, separatory);
    if (separatory.Thousands != separatory.Decimal)
        kwota.remove(separatory.Thousands);

    const platform::ParsedReal liczba = platform::ParseReal(kwota.remove(' ').replace(separatory.Decimal, '.'));
    KodBleduKwoty = liczba.ErrorPosition;
    return liczba.Value;
}

std::optional<Real> KwotaLubBrak(const QString& tekst) {
    if (tekst.isEmpty())
        return 0;
    const Real kwota = KwotaZTekstu(tekst);
    return KodBleduKwoty == 0 ? std::optional(kwota) : std::nullopt;
}

QString RealNaTekst(Real wartosc, int miejsca) {
    if (!std::isfinite(wartosc))
        return "0";
    const QString tekst = platform::FormatReal(wartosc, miejsca);
    return miejsca > maxStalychMiejsc ? platform::WithoutClosingZeros(tekst) : tekst;
}

QString FormatujKwote(Real wartosc, int miejsca) {
    if (!std::isfinite(wartosc))
        return "?";
    const auto [dziesietny, tysiecy] = SeparatoryLiczb();
    const QString liczba = platform::FormatReal(wartosc, std::min(miejsca, maxStalychMiejsc));
    const QString tekst = platform::WithSeparators(liczba, dziesietny, tysiecy);
    return miejsca > maxStalychMiejsc ? UsunZeraKoncowe(tekst) : tekst;
}

QString UsunZeraKoncowe(const QString& tekst) {
    return platform::WithoutClosingZeros(tekst, SeparatoryLiczb().Decimal);
}
