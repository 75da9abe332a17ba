#pragma once

#include <QtGlobal>

/// The zoom of a page view: a fraction whose numerator grows to enlarge and whose denominator grows to reduce.
class tSkalaWidoku {
public:
    /// Each answers false at its end of the range, 200 % or 50 %.
    bool Powieksz() { return Krok(licznik_, mianownik_); }
    bool Pomniejsz() { return Krok(mianownik_, licznik_); }

    qreal Wartosc() const { return qreal(licznik_) / mianownik_; }
    qreal WartoscWLupie() const { return qreal(granica) / mianownik_; }

private:
    static constexpr int jednosc = 1000;
    static constexpr int granica = 2000;
    static constexpr int krok = 125;

    static bool Krok(int& rosnacy, int& malejacy) {
        if (rosnacy >= granica)
            return false;
        if (malejacy > jednosc)
            malejacy -= krok;
        else
            rosnacy += krok;
        return true;
    }

    int licznik_ = jednosc;
    int mianownik_ = jednosc;
};
