#pragma once

#include "formdoc/dane/dane_formul.h"

/// A tBlokWartosci of the sheet; no block when it would be larger than such a block can be.
platform::GlobalBlock ZbudujBlokWartosci(const TStronica& stronica, tTrybBloku tryb);
