#pragma once

#include "contract/dostep_danych.h"

#include <functional>

class TCustomFormul;

/// What the values and the calculation of a document need from the set that it belongs to.
class THakiZestawu {
public:
    /// Answers a module's question about the member that it names.
    virtual std::intptr_t DostepDoPolaZestawu(const tPytanieDostepu& pytanie) = 0;

    /// Notes what depends on a member's field, to be recalculated in the current or the next update.
    virtual void ZmianaPola(const QString& alias, quint16 pole) = 0;

    /// Runs a member's calculation and then brings the other members up to date.
    virtual void Aktualizuj(TCustomFormul& czlonek, const std::function<void()>& obliczenie) = 0;

    /// Called before each field of a member's calculation; answers whether other members were recalculated.
    virtual bool PrzedPolem(TCustomFormul& czlonek) = 0;

protected:
    ~THakiZestawu() = default;
};
