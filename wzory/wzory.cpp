/*
 * Forms the library's entry points for formulas and turns exceptions into a zero result plus a
 * stored error text. Evaluations share that text and the separators, so TEKSTBLEDU has to be
 * called before the next evaluation replaces the error.
 */
#include "wzory/wzory.h"

#include "wzory/wyrazenie.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int maxRozmiarBufora = 256;

QString ostatniBlad;

platform::Separators& Separatory() {
    static platform::Separators separatory = platform::ProfileSeparators();
    return separatory;
}

/// The nearest number of the six-byte format.
Real KrotkaLiczba(Real liczba) {
    constexpr int bityMantysy = 40;
    constexpr int maxWykladnik = 127;
    int wykladnik = 0;
    // frexp gives a fraction from 0.5 up to 1; scaled by 2^40 and rounded, it keeps 40 significant
    // bits.
    const Real mantysa = std::round(std::ldexp(std::frexp(liczba, &wykladnik), bityMantysy));
    if (wykladnik > maxWykladnik) {
        ostatniBlad = wzory::bladZakresuWyniku;
        return 0;
    }
    // Too small a number becomes 0 without an error, unlike one that is too large.
    return wykladnik < -maxWykladnik ? 0 : std::ldexp(mantysa, wykladnik - bityMantysy);
}

} // namespace

Real OBLICZWYRAZENIE(const QString* tekst, bool przytnij) {
    if (!tekst || tekst->isEmpty())
        return 0;
    // Cleared before evaluating, so that success leaves no older error behind.
    ostatniBlad.clear();
    try {
        return wzory::WartoscWyrazenia(*tekst, przytnij, Separatory());
    } catch (const wzory::BladObliczen& blad) {
        ostatniBlad = blad.Tekst;
    } catch (...) {
        ostatniBlad = "Wystąpił nieznany błąd w analizie wzoru";
    }
    return 0;
}

Real OBLICZWZOR(const QString& tekst) {
    return KrotkaLiczba(OBLICZWYRAZENIE(&tekst, true));
}

Real OBLICZWZOR2(const QString* tekst) {
    return KrotkaLiczba(OBLICZWYRAZENIE(tekst, false));
}

Real OBLICZWZOR3(const QString* tekst) {
    return OBLICZWYRAZENIE(tekst, false);
}

int TEKSTBLEDU(QString* bufor, int rozmiar) {
    if (ostatniBlad.isEmpty())
        return 0;
    *bufor = ostatniBlad.left(std::clamp(rozmiar, 1, maxRozmiarBufora) - 1);
    // With a `rozmiar` of 10, a long error gives 9 characters and the answer 10.
    return static_cast<int>(bufor->size()) + 1;
}

void SEPARATORY(QChar dziesietny, QChar tysiecy) {
    Separatory() = {dziesietny, tysiecy};
}
