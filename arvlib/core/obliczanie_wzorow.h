#pragma once

#include "platform/real.h"

#include <QString>

#include <functional>

// The program's two entries of WZORY.DLL. They are bound when a formula is first evaluated, not by the loader
// when the program starts, so that the program can first tell whether the library is whole: a damaged one
// would take it down before it could say a word.

/// Where the program keeps the library, should it not lie beside the running program, and whether it may be
/// loaded now; that is asked before each try.
void UstawWzoryProgramu(const QString& katalog, std::function<bool()> zgoda);

/// A formula's value; 0 when it has none, and then BladWzoru tells why.
Real ObliczWzor(const QString& wzor);

/// The error of the last evaluation as the person is told it; empty when it succeeded.
QString BladWzoru();
