#pragma once

#include "platform/export.h"

#include <QString>

namespace platform {

/// The installed family that stands for a face name of the forms and settings, such as "Arial CE".
/// Any other name is returned as it is.
PLATFORM_API QString FontFamily(const QString& faceName);

} // namespace platform
