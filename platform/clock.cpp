#include "platform/clock.h"

namespace platform {
namespace {

QDate pinnedDate;

} // namespace

QDate Today() {
    return pinnedDate.isValid() ? pinnedDate : QDate::currentDate();
}

void PinToday(QDate date) {
    pinnedDate = date;
}

} // namespace platform
