#pragma once

#include "platform/export.h"

#include <QString>

namespace platform {

/// The path under which a file or folder exists, whatever the letter case of its parts; "\" counts as "/".
/// Parts that do not exist yet stay as given, so the result also serves to create the file.
/// A closing separator is kept.
PLATFORM_API QString FindPath(const QString& path);

/// Whether a name taken from a data file stays inside the folder that it is appended to.
PLATFORM_API bool IsBareFileName(QStringView name);

} // namespace platform
