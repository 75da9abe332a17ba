#pragma once

#include "modules/runtime/ulgi/reguly_ulg.h"

/// The part of a deduction that goes to one kind of return, and the spouses' shares of it.
struct tCzesc {
    int Kwota = 0;
    int Podatnika = 0; ///< the spouse's share is the next field
    int Pamiec = 0;    ///< holds the number of the share that was typed last

    constexpr int Malzonka() const { return Podatnika + 1; }
};

/// The fields that split a deduction between the kinds of returns and between the spouses.
struct tPodzial {
    int Calosc = 0;
    int Pamiec = 0; ///< holds the number of PIT-28's part once that was typed
    tCzesc Ryczalt; ///< for PIT-28
    tCzesc Ogolne;  ///< for PIT-36 and PIT-37

    // What the two splits do differently.
    const char* ZaDuzoZeznan = ""; ///< the message about the shares of `Ogolne` beside a part for PIT-28
    bool PusteUdzialy = false;     ///< with PIT-28, the shares of `Ogolne` are emptied rather than set to 0
};

/// The rules of a split. What the person typed stays, and the rest follows the total.
class tRegulyPodzialu : public tRegulyUlg {
public:
    tRegulyPodzialu(const tPytanieOPole& pytanie, const tPodzial& podzial) : tRegulyUlg(pytanie), podzial_(podzial) {}

    /// Does nothing for a field outside the split.
    void Oblicz();

private:
    void SiegnijWstecz();
    void CzescRyczaltu();
    void UdzialWRyczalcie();
    void UdzialWOgolnych();
    void Udzial(const tCzesc& czesc, const tCzesc& druga, const QString& zaDuzoZeznan);

    /// Which of the fields holds what the person typed last; 0 when none does.
    int Wpisane(tNumery pola, int pamiec) const;
    void Zapamietaj(tNumery pola);

    const tPodzial& podzial_;
};
