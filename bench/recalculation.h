#pragma once

#include "ratio.h"

class FullestPage;
class TZestawFormul;

/// An amount typed into the joint PIT-36 or an annex, with all that follows from it, against drawing the page.
/// Several fields are tried; answers the slowest.
Ratio MeasureTypedAmount(TZestawFormul& set, FullestPage& page);
