#pragma once

#include "platform/export.h"

#include <QIcon>
#include <QString>

namespace platform {

/// The icon of a picture file, such as an SVG drawing, which is read only when the icon is first drawn or measured:
/// the icons of a menu's commands wait until the menu opens. Drawn as QIcon(path) draws it.
PLATFORM_API QIcon IconOnFirstUse(const QString& path);

} // namespace platform
