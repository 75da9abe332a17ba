#pragma once

#include <QString>

#include <functional>

/// Brings the module registry in line with the program directory and installs pending module updates.
/// Only new and changed files are loaded. `zapowiedz` gets a text for the splash when there is much to do.
void SkanujModuly(const std::function<void(const QString& tekst)>& zapowiedz = {});
