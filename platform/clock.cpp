/*
 * Answers the date and the steady time, both adjustable: a valid pinned date replaces the
 * system's, and skipped intervals add up on top of the steady clock.
 */
#include "platform/clock.h"

namespace platform {
namespace {

QDate pinnedDate;

std::chrono::milliseconds skipped{0};

} // namespace

QDate Today() {
    return pinnedDate.isValid() ? pinnedDate : QDate::currentDate();
}

void PinToday(QDate date) {
    pinnedDate = date;
}

std::chrono::steady_clock::time_point SteadyNow() {
    return std::chrono::steady_clock::now() + skipped;
}

void SkipTime(std::chrono::milliseconds interval) {
    skipped += interval;
}

} // namespace platform
