/*
 * Declares the one entry point to the calculations of PIT-28/B.
 */
#pragma once

#include "modules/runtime/reguly/reguly.h"

void ObliczPit28B(const tPytanieOPole& pytanie);
