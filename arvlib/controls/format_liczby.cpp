/*
 * Cuts the run of digit marks out of a pattern, formats the magnitude to fit it and puts the
 * result back between the surrounding text, with the sign handled apart from the digits.
 */
#include "arvlib/controls/format_liczby.h"

#include "arvlib/core/liczby.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace {

/// `wartosc` is not negative.
QString BezZnaku(Real wartosc, const QString& wzorzec) {
    const QRegularExpressionMatch cyfry = QRegularExpression("([#0,]+)(?:\\.(0*)(#*))?").match(wzorzec);
    if (!cyfry.hasMatch())
        return wzorzec;
    const qsizetype miejscaStale = cyfry.capturedLength(2);
    const qsizetype miejscaWRaziePotrzeby = cyfry.capturedLength(3);
    QString liczba = platform::FormatReal(wartosc, static_cast<int>(miejscaStale + miejscaWRaziePotrzeby));
    // Only the optional places may lose their zeros: under "0.0##" 1.5 goes from 1.500 to 1.5,
    // while 2 stops at 2.0.
    for (int zbedne = 0; zbedne < miejscaWRaziePotrzeby && liczba.endsWith('0'); ++zbedne)
        liczba.chop(1);
    if (liczba.endsWith('.'))
        liczba.chop(1);

    const auto [dziesietny, tysiecy] = SeparatoryLiczb();
    const QString tekst =
        platform::WithSeparators(liczba, dziesietny, cyfry.captured(1).contains(',') ? tysiecy : QChar());
    return QString(wzorzec).replace(cyfry.capturedStart(), cyfry.capturedLength(), tekst);
}

} // namespace

QString FormatujWedlugWzorca(Real wartosc, const QString& wzorzec) {
    const QStringList wzorce = wzorzec.split(';');
    QString tekst = BezZnaku(std::abs(wartosc), wzorce.front());
    // A negative number that rounds to zero reads as zero, so -0.001 under "0.00" gives no minus.
    if (wartosc >= 0 || tekst == BezZnaku(0, wzorce.front()))
        return tekst;
    return wzorce.size() > 1 ? BezZnaku(-wartosc, wzorce[1]) : '-' + tekst;
}
