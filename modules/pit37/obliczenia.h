/*
 * Declares the entry point that answers one field question for PIT-37.
 */
#pragma once

#include "modules/runtime/reguly/reguly.h"

void ObliczPit37(const tPytanieOPole& pytanie);
