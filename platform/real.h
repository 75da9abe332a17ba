#pragma once

#include "platform/export.h"

#include <QString>

/// Every amount is one of these from reading to rounding; it never passes through a double.
using Real = long double;

/// From here on a Real no longer holds every grosz of a sum: fifteen digits of złoty are the most an amount has.
inline constexpr Real granicaKwot = 1e15L;

namespace platform {

struct ParsedReal {
    Real Value = 0;        ///< 0 when the text is wrong
    int ErrorPosition = 0; ///< of the first wrong character, counted from 1; 0 when the text is a number
};

/// Reads leading blanks, a sign, digits with "." as the point, and an exponent after "E".
/// An empty text is wrong, and so is a number too large to hold.
PLATFORM_API ParsedReal ParseReal(QStringView text);

/// Fixed notation with "." and no grouping. The value is taken to 18 significant digits, which drops the
/// binary noise, and then rounded half away from zero: 2.675 gives "2.68". Zero has no sign.
/// A value that is not finite gives an empty text.
PLATFORM_API QString FormatReal(Real value, int decimals);

/// The number that FormatReal writes; 0 for a value that is not finite.
PLATFORM_API Real RoundReal(Real value, int decimals);

/// Drops the closing zeros, and the point if it is then last.
PLATFORM_API QString WithoutClosingZeros(QString text, QChar point = u'.');

/// A text of FormatReal as people read it. A null `thousands` leaves the digits ungrouped.
PLATFORM_API QString WithSeparators(QString text, QChar decimal, QChar thousands);

/// Drops each ",-", or `decimal` and "-", that ends an amount without grosze. One before a digit stays: it is a minus,
/// and dropping it would join two numbers into one.
PLATFORM_API QString WithoutDash(QString amount, QChar decimal);

} // namespace platform
