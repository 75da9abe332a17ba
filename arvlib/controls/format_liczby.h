#pragma once

#include "platform/real.h"

#include <QString>

/// A number after a pattern such as ",0.00 zł" or "0.##". After the point, "0" is a digit that always shows and "#"
/// one that shows when needed; "," groups thousands; the text around the digits stays. A second pattern after ";"
/// serves negative numbers. The separators are those of SeparatoryLiczb.
QString FormatujWedlugWzorca(Real wartosc, const QString& wzorzec);
