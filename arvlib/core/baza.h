#pragma once

#include "arvlib/core/ini_file.h"

#include <functional>

/// A data file <katalog>/<nazwa>.<rozszerzenie>, the name cut to 8 characters and the extension to 3.
/// Opening it takes in the numbered parts <nazwa>.001, .002 … that lie beside it, and then deletes them.
class tBaza : public TIniFile {
public:
    tBaza(const QString& katalog, const QString& nazwa, const QString& rozszerzenie);

private:
    void DolaczCzesci(const QString& rdzen);
};

/// Lets the layer with widgets show the busy cursor during a merge: called with true, then with false.
void UstawObslugeKlepsydry(std::function<void(bool pokaz)> obsluga);
