#pragma once

#include <QString>

#include <functional>

/// Brings the module registry in line with the program directory and installs pending module updates.
/// Only new and changed files are loaded, and each only after it passed a probe. `zapowiedz` gets a text for the
/// splash when there is much to do. False when a library that the program needs is damaged: it was named.
bool SkanujModuly(const std::function<void(const QString& tekst)>& zapowiedz = {});
