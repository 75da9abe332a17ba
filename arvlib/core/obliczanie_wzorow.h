#pragma once

#include "platform/real.h"

#include <QString>

#include <functional>

// The program's two entries of WZORY.DLL. They are bound when a formula is first evaluated, not by the loader
// when the program starts, so that the program can first tell whether the library is whole: a damaged one
// would take it down before it could say a word.

/// Whether the library may be loaded now; asked once, before the first load.
void UstawZgodeNaWzory(std::function<bool()> zgoda);

/// A formula's value; 0 when it has none, and then BladWzoru tells why.
Real ObliczWzor(const QString& wzor);

/// The error of the last evaluation as the person is told it; empty when it succeeded.
QString BladWzoru();
