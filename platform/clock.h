#pragma once

#include "platform/export.h"

#include <QDate>

#include <chrono>

namespace platform {

PLATFORM_API QDate Today();

/// Makes Today answer this date, in every library; an invalid date returns to the system's.
PLATFORM_API void PinToday(QDate date);

/// A clock for measuring intervals: it never runs backwards.
PLATFORM_API std::chrono::steady_clock::time_point SteadyNow();

/// Moves that clock forward, so that a test need not wait.
PLATFORM_API void SkipTime(std::chrono::milliseconds interval);

} // namespace platform
