/*
 * Ties PIT/C to its spouse alias and to field 2, where the person block starts.
 */
#pragma once

#include "modules/runtime/aliasy.h"
#include "modules/runtime/zeznanie/zalacznik_osoby.h"

inline constexpr tDaneOsoby danePitC{.AliasMalzonka = alias::pitCMalzonka, .Nazwisko = 2};

void ObliczPitC(const tPytanieOPole& pytanie);
