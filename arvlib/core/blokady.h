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

/// After 30 seconds asks the person whether to go on waiting; a "no" gives the error of a locked file.
platform::FileContents CzytajPoZwolnieniu(const QString& nazwa);

/// Repeats an operation of platform/files.h while the file is locked and answers its error.
/// Throws EIniFileError after 30 seconds.
int ZmienPoZwolnieniu(const QString& nazwa, const std::function<int()>& operacja);
