#pragma once

#include "modules/runtime/opis/opis.h"

#include <QMap>
#include <QRgb>

/// Two pages of two coupons each.
opis::tFormularz OpisPrzelewu();

QMap<int, QRgb> KoloryPrzelewu();
