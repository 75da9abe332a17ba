/*
 * Holds the program's options and command line, and derives its dates. UstalDaty has to run before
 * DzisiejszaData, which returns the stored day and does not ask the clock.
 */
#include "formdoc/program/dane_globalne.h"

#include "platform/clock.h"

namespace {

/// A clock that shows an earlier year has lost its century.
constexpr int najwczesniejszyRok = 1950;
constexpr int latWStuleciu = 100;

QStringList parametryWywolania;

} // namespace

TDaneGlobalne& DaneGlobalne() {
    static TDaneGlobalne dane;
    return dane;
}

QString NazwaProgramu() {
    return "Vexa `2000";
}

QDate DzisiejszaData() {
    return DaneGlobalne().DataDzisiejsza;
}

void UstalDaty() {
    TDaneGlobalne& dane = DaneGlobalne();
    const QDate dzis = platform::Today();
    // A clock showing 1900 gives 2000, while 1950 is kept.
    dane.DataDzisiejsza = dzis.year() < najwczesniejszyRok ? dzis.addYears(latWStuleciu) : dzis;

    // Starts from the configured shift each time, so repeated calls do not add up. With shift 1
    // and threshold 26, 25 March works in February and 26 March in March.
    dane.PrzesuniecieEfektywne = dane.PrzesuniecieMiesiecy;
    if (dane.PrzesuniecieEfektywne != 0 && dane.ProgDniaWlaczony && dane.DataDzisiejsza.day() >= dane.ProgDnia)
        --dane.PrzesuniecieEfektywne;
    dane.DataRobocza = DodajMiesiace(dane.DataDzisiejsza, -dane.PrzesuniecieEfektywne, true);
}

QDate DodajMiesiace(QDate data, int miesiace, bool zachowajKoniecMiesiaca) {
    const QDate wynik = data.addMonths(miesiace);
    // 30 April plus one month is 30 May, raised here to 31 May.
    if (zachowajKoniecMiesiaca && data.day() == data.daysInMonth())
        return {wynik.year(), wynik.month(), wynik.daysInMonth()};
    return wynik;
}

void UstawParametryWywolania(const QStringList& parametry) {
    parametryWywolania = parametry;
}

bool JestParametrWywolania(const QString& parametr) {
    return parametryWywolania.contains(parametr);
}
