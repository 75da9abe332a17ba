/*
 * Gives the rules and the form's definition one shared tZgloszenie for NIP-1.
 */
#pragma once

#include "modules/runtime/aliasy.h"
#include "modules/runtime/reguly/reguly.h"
#include "modules/runtime/zgloszenie/zeznania_powiazane.h"

inline constexpr tZgloszenie zgloszenieNip1{.Alias = alias::nip1, .PoleKraju = 27};

void ObliczNip1(const tPytanieOPole& pytanie);
