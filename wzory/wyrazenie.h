#pragma once

#include "platform/profile.h"
#include "platform/real.h"

#include <QString>

namespace wzory {

/// Thrown inside the library; its entries turn it into the error text.
struct BladObliczen {
    QString Tekst;
};

inline constexpr const char* bladZakresuWyniku = "przekroczenie zakresu: wynik jest zbyt duży";

/// The value of a formula as the person typed it. Throws BladObliczen.
Real WartoscWyrazenia(const QString& tekst, bool przytnij, platform::Separators separatory);

} // namespace wzory
