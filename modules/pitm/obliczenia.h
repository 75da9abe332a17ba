/*
 * Declares the PIT/M rules and the field numbers they share with the form's definition.
 */
#pragma once

#include "modules/runtime/aliasy.h"
#include "modules/runtime/zeznanie/zalacznik_osoby.h"

inline constexpr tDaneOsoby danePitM{.AliasMalzonka = alias::pitMMalzonka, .Rok = 2, .Nazwisko = 3};

void ObliczPitM(const tPytanieOPole& pytanie);
