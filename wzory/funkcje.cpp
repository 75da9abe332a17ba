/*
 * Supplies the functions that a formula may call, as a table from name to plain function pointer.
 * The formula reader looks a name up through ZnajdzFunkcje and calls the result with one evaluated
 * argument. Arguments outside a function's range leave as a BladObliczen, and the INT family
 * shares one rounding rule.
 */
#include "wzory/funkcje.h"

#include "wzory/wyrazenie.h"

#include <algorithm>
#include <cmath>

namespace wzory {
namespace {

Real WZakresie(Real argument, Real najmniej, Real najwiecej, const QString& zakres) {
    if (argument < najmniej || argument > najwiecej)
        throw BladObliczen{"przekroczenie zakresu: " + zakres};
    return argument;
}

Real Kat(Real argument, const QString& funkcja) {
    return WZakresie(argument, -1.7e12L, 1.7e12L, "-1.7e12 <= argument funkcji " + funkcja + " <= 1.7e12");
}

/// Halves go away from zero. They are judged by the decimal digits, as 1,005 is a little less than that in binary.
Real Zaokraglij(Real liczba) {
    constexpr Real granicaUlamkow = 1e15L;
    return std::fabs(liczba) < granicaUlamkow ? platform::RoundReal(liczba, 0) : std::round(liczba);
}

// For 1234 and a step of 50: 24.68 rounds to 25, which gives 1250.
Real DoWielokrotnosci(Real liczba, int krok) {
    return Zaokraglij(liczba / krok) * krok;
}

Real DoCzesci(Real liczba, int mianownik) {
    return Zaokraglij(liczba * mianownik) / mianownik;
}

/// The larger the amount, the coarser the step.
Real ZaokraglijPrzedzialami(Real kwota) {
    if (kwota >= 1e10L)
        return 0;
    // Negative amounts drop their last digit toward zero instead of rounding: -127 gives -120.
    if (kwota < 0)
        return std::trunc(kwota / 10) * 10;
    // Each upper bound belongs to the finer step: 1000 still goes by tens, while 1030 goes by
    // fifties and gives 1050. Above 100 000 the step is 1000, so 123 456 gives 123 000.
    if (kwota <= 1000)
        return DoWielokrotnosci(kwota, 10);
    if (kwota <= 50'000)
        return DoWielokrotnosci(kwota, 50);
    return DoWielokrotnosci(kwota, kwota <= 100'000 ? 100 : 1000);
}

Real Kwadrat(Real x) {
    // The bound keeps the square at 1.69e38 or less, which still fits under the 2^127 that
    // KrotkaLiczba accepts.
    return x * WZakresie(x, -1.3e19L, 1.3e19L, "-13e18 <= argument funkcji SQR <= 13e18 ");
}

struct NazwanaFunkcja {
    QStringView Nazwa;
    Funkcja Oblicz;
};

// Names must be in upper case, since the formula is upper-cased before lookup. The lambdas capture
// nothing, or they would not convert to Funkcja.
constexpr NazwanaFunkcja funkcje[] = {
    {u"SQR", Kwadrat},
    {u"SQRT", [](Real x) { return std::sqrt(WZakresie(x, 0, HUGE_VALL, "0 <= argument funkcji SQRT")); }},
    {u"INT001", [](Real x) { return DoCzesci(x, 100); }},
    {u"INT01", [](Real x) { return DoCzesci(x, 10); }},
    {u"INT1", Zaokraglij},
    {u"INT10", [](Real x) { return DoWielokrotnosci(x, 10); }},
    {u"INT100", [](Real x) { return DoWielokrotnosci(x, 100); }},
    {u"INT1000", [](Real x) { return DoWielokrotnosci(x, 1000); }},
    {u"INT", ZaokraglijPrzedzialami},
    {u"SIN", [](Real x) { return std::sin(Kat(x, "SIN")); }},
    {u"COS", [](Real x) { return std::cos(Kat(x, "COS")); }},
    {u"TAN", [](Real x) { return std::tan(Kat(x, "TAN")); }},
    {u"ARCTAN", [](Real x) { return std::atan(x); }},
    {u"EXP", [](Real x) { return std::exp(WZakresie(x, -88, 88, "-88 <= argument funkcji EXP <= 88")); }},
    {u"LN", [](Real x) { return std::log(WZakresie(x, 1e-6L, 1.7e38L, "1e-6 <= argument funkcji LN <= 1.7e38")); }},
};

} // namespace

// Compares whole names, so INT and INT10 can't be confused. An empty name gives null, which the
// reader takes as a plain bracket.
Funkcja ZnajdzFunkcje(QStringView nazwa) {
    const auto* znaleziona = std::ranges::find(funkcje, nazwa, &NazwanaFunkcja::Nazwa);
    return znaleziona == std::end(funkcje) ? nullptr : znaleziona->Oblicz;
}

} // namespace wzory
