#pragma once

#include "modules/runtime/reguly/reguly.h"

/// Only the first coupon holds values: what is typed on another is carried over to it.
void ObliczPrzelew(const tPytanieOPole& pytanie);

/// Gives every field of every coupon the text that it shows, made from the first coupon's values.
void WypelnijOdcinki(const tPytanieOPole& pytanie);

std::vector<tZaleznosciOd> ZaleznosciPrzelewu();
