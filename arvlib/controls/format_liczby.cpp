#include "arvlib/controls/format_liczby.h"

#include "arvlib/core/liczby.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace {

QString Pogrupowane(QString cyfry) {
    constexpr int grupa = 3;
    for (qsizetype miejsce = cyfry.size() - grupa; miejsce > 0; miejsce -= grupa)
        cyfry.insert(miejsce, SeparatoryLiczb().Thousands);
    return cyfry;
}

/// `wartosc` is not negative.
QString BezZnaku(Real wartosc, const QString& wzorzec) {
    const QRegularExpressionMatch cyfry = QRegularExpression("([#0,]+)(?:\\.(0*)(#*))?").match(wzorzec);
    if (!cyfry.hasMatch())
        return wzorzec;
    const qsizetype miejscaStale = cyfry.capturedLength(2);
    const QString liczba = platform::FormatReal(wartosc, static_cast<int>(miejscaStale + cyfry.capturedLength(3)));

    QString tekst = liczba.section('.', 0, 0);
    if (cyfry.captured(1).contains(','))
        tekst = Pogrupowane(tekst);
    QString ulamek = liczba.section('.', 1);
    while (ulamek.size() > miejscaStale && ulamek.endsWith('0'))
        ulamek.chop(1);
    if (!ulamek.isEmpty())
        tekst += SeparatoryLiczb().Decimal + ulamek;
    return QString(wzorzec).replace(cyfry.capturedStart(), cyfry.capturedLength(), tekst);
}

} // namespace

QString FormatujWedlugWzorca(Real wartosc, const QString& wzorzec) {
    const QStringList wzorce = wzorzec.split(';');
    const QString tekst = BezZnaku(std::abs(wartosc), wzorce.front());
    if (wartosc >= 0 || tekst == BezZnaku(0, wzorce.front()))
        return tekst;
    return wzorce.size() > 1 ? BezZnaku(-wartosc, wzorce[1]) : '-' + tekst;
}
