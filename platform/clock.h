#pragma once

#include "platform/export.h"

#include <QDate>

namespace platform {

PLATFORM_API QDate Today();

/// Makes Today answer this date, in every library; an invalid date returns to the system's.
PLATFORM_API void PinToday(QDate date);

} // namespace platform
