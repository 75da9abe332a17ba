/*
 * Declares the PIT-36 rule function, which takes one field question.
 */
#pragma once

#include "modules/runtime/reguly/reguly.h"

void ObliczPit36(const tPytanieOPole& pytanie);
