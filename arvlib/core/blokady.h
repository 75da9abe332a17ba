#pragma once

#include "platform/files.h"

#include <QString>

#include <functional>
#include <stdexcept>

// Waiting for a file that another process has locked. The program's windows keep repainting meanwhile.

/// A file stayed locked while it was to be rewritten or erased. TIniFile and UsunZbior report it to the person.
class EIniFileError : public std::runtime_error {
public:
    explicit EIniFileError(const QString& nazwaPliku);
};

/// Why the system refused an operation on a file or a folder, in words, for the person; `odczyt` when it was to be
/// read.
QString PowodBledu(int blad, bool odczyt = false);

/// What the person reads when a file could not be read.
QString OpisBleduOdczytu(const QString& nazwa, int blad);

/// Reads an INI file once it is free. After 30 seconds asks the person whether to go on waiting; a "no" gives the error
/// of a locked file.
platform::FileContents OtworzDoOdczytu(const QString& nazwa);

/// Replaces or removes the file once it is free: repeats that operation of platform/files.h, and answers its error.
/// Throws EIniFileError after 30 seconds.
int OtworzDoZapisu(const QString& nazwa, const std::function<int()>& operacja);
