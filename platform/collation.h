#pragma once

#include "platform/export.h"

#include <QStringView>

namespace platform {

/// Polish alphabetical order, blind to letter case, whatever the system's language: below, at or above zero.
/// Punctuation comes before digits, and digits before letters.
PLATFORM_API int CompareTexts(QStringView left, QStringView right);

} // namespace platform
