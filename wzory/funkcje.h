#pragma once

#include "platform/real.h"

#include <QStringView>

namespace wzory {

/// Throws BladObliczen for an argument outside its range.
using Funkcja = Real (*)(Real argument);

/// The function with this upper-case name, or null.
Funkcja ZnajdzFunkcje(QStringView nazwa);

} // namespace wzory
