#pragma once

#include <QString>

/// Names the program's desktop entry and its icon.
inline constexpr char nazwaWpisuPulpitu[] = "vexa2000";

/// Asks whether to put the program into the desktop's menu, and does so.
void ZaproponujWpisPulpitu(const QString& sciezkaProgramu);
