#pragma once

#include "modules/runtime/uklad/uklad_strony.h"

// The builder has no fonts, so it reserves room by an estimate that errs on the wide side. The first paint then
// breaks the lines by their real widths.

int SzacujSzerokosc(const tAkapit& akapit);
int SzacujWysokosc(const std::vector<tAkapit>& akapity, int szerokosc);

/// Fills the page's Teksty from its Napisy, unless that was done for this face. A face too wide for the room is
/// squeezed.
void ZmierzNapisy(tUkladStrony& strona, const QString& kroj);
