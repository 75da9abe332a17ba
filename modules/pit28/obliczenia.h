/*
 * Declares the entry point to the rules of PIT-28.
 */
#pragma once

#include "modules/runtime/reguly/reguly.h"

void ObliczPit28(const tPytanieOPole& pytanie);
