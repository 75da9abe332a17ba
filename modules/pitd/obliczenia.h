#pragma once

#include "modules/runtime/reguly/reguly.h"

void ObliczPitD(const tPytanieOPole& pytanie);
