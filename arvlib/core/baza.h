#pragma once

#include "arvlib/core/ini_file.h"

/// A data file <katalog>/<nazwa>.<rozszerzenie>, the name cut to 8 characters and the extension to 3.
/// Opening it takes in the numbered parts <nazwa>.001, .002 … that lie beside it, and then deletes them.
class tBaza : public TIniFile {
public:
    tBaza(const QString& katalog, const QString& nazwa, const QString& rozszerzenie);

private:
    void DolaczCzesci(const QString& rdzen);
};
