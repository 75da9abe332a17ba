#pragma once

#include "modules/runtime/reguly/reguly.h"

inline constexpr int poleRoku = 3;
/// The only year whose limits the form knows.
inline constexpr int rokLimitow = 2000;

/// The sub-field for the whole expense that a deduction from tax is a part of: 33a is 133.
constexpr int PelnyWydatek(int odliczenie) {
    return odliczenie + 100;
}

constexpr bool JestPelnymWydatkiem(int pole) {
    return tZakres{133, 136}.Zawiera(pole) || tZakres{138, 145}.Zawiera(pole);
}

void ObliczPitO(const tPytanieOPole& pytanie);
