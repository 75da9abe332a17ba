#pragma once

#include "modules/runtime/reguly/reguly.h"

/// No page shows these. They remember which parts of a split the person typed, so that the others can follow the total,
/// and whether the return was joint.
inline constexpr tZakres polaPamieci{151, 157};

void ObliczPitD(const tPytanieOPole& pytanie);
