#pragma once

#include <QtGlobal>

#include <functional>

/// Lets the layer with widgets show the busy cursor: called with true, then with false.
void UstawObslugeKlepsydry(std::function<void(bool pokaz)> obsluga);

/// Shows the busy cursor while it lives.
class tKlepsydra {
public:
    tKlepsydra();
    ~tKlepsydra();
    Q_DISABLE_COPY_MOVE(tKlepsydra)
};
