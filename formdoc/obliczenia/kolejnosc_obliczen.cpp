/*
 * Holds the order of calculation and turns field ranges into places in it, numbering the fields
 * itself when no list is given.
 */
#include "formdoc/obliczenia/kolejnosc_obliczen.h"

#include <numeric>

TKolejnoscObliczen::TKolejnoscObliczen(QList<quint16> podana, quint16 maxPole)
    : pola_(std::move(podana)), podana_(!pola_.isEmpty()) {
    if (podana_)
        return;
    pola_.resize(maxPole);
    std::iota(pola_.begin(), pola_.end(), 1);
}

tMiejsca TKolejnoscObliczen::Miejsca(tZakresPol zakres) const {
    const auto od = std::max(static_cast<int>(pola_.indexOf(zakres.Od)), 0);
    // The search starts at the opening place: in the order 3, 1, 2, 1 the range 1 to 1 covers only
    // place 1.
    const auto ostatnie = static_cast<int>(pola_.indexOf(zakres.Do, od));
    return {od, ostatnie < 0 ? Dlugosc() : ostatnie + 1};
}

tZakresPol TKolejnoscObliczen::Polacz(tZakresPol a, tZakresPol b) const {
    const tMiejsca miejscaA = Miejsca(a);
    const tMiejsca miejscaB = Miejsca(b);
    return {miejscaA.Od <= miejscaB.Od ? a.Od : b.Od, miejscaA.Koniec >= miejscaB.Koniec ? a.Do : b.Do};
}
