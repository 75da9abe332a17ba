/*
 * Declares the NIP-3 rules and the data that link the form with others.
 */
#pragma once

#include "modules/runtime/aliasy.h"
#include "modules/runtime/reguly/reguly.h"
#include "modules/runtime/zgloszenie/zeznania_powiazane.h"

/* PoleKraju must equal the first number of the residence address in OpisNip3. */
inline constexpr tZgloszenie zgloszenieNip3{.Alias = alias::nip3, .PoleKraju = 31};

void ObliczNip3(const tPytanieOPole& pytanie);
