/*
 * Declares the one entry point to the calculations of PIT-28/A.
 */
#pragma once

#include "modules/runtime/reguly/reguly.h"

void ObliczPit28A(const tPytanieOPole& pytanie);
