/*
 * Passes the start and end of each tKlepsydra's life to one replaceable handler; while none is
 * set, nothing happens.
 */
#include "arvlib/core/klepsydra.h"

#include <utility>

namespace {

std::function<void(bool)> obslugaKlepsydry;

} // namespace

void UstawObslugeKlepsydry(std::function<void(bool pokaz)> obsluga) {
    obslugaKlepsydry = std::move(obsluga);
}

tKlepsydra::tKlepsydra() {
    if (obslugaKlepsydry)
        obslugaKlepsydry(true);
}

tKlepsydra::~tKlepsydra() {
    if (obslugaKlepsydry)
        obslugaKlepsydry(false);
}
