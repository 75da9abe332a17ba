#pragma once

#include "formdoc/dane/klucze_pol.h"

#include <QList>

/// The places from `Od` up to, but without, `Koniec`.
struct tMiejsca {
    int Od = 0;
    int Koniec = 0;
};

/// The order in which a form's fields are calculated. A field may have several places in it.
class TKolejnoscObliczen {
public:
    TKolejnoscObliczen() = default;
    /// Without a list of the module's, the order is that of the numbers from 1 to `maxPole`.
    TKolejnoscObliczen(QList<quint16> podana, quint16 maxPole);

    bool PodanaPrzezModul() const { return podana_; }
    int Dlugosc() const { return static_cast<int>(pola_.size()); }
    quint16 operator[](int miejsce) const { return pola_[miejsce]; }

    /// A range runs from the first place of its first field to the next place of its last one. A field that has
    /// no place, such as 0, opens the range on its side.
    tMiejsca Miejsca(tZakresPol zakres) const;
    /// The shortest range that holds both.
    tZakresPol Polacz(tZakresPol a, tZakresPol b) const;

    /// Drops the places after this one.
    void Utnij(int miejsce) { pola_.resize(miejsce + 1); }

private:
    QList<quint16> pola_;
    bool podana_ = false;
};
