#pragma once

#include <QString>

class TIniFile;

/// Takes an update file into the program's INI file, and deletes it once that file is on the disk.
///
/// An update file is an INI file. Its section "sekcje" says for each of the others how it is taken in:
/// 0 (also when not listed) adds the missing keys, 1 overwrites keys, 2 replaces the whole section.
void ScalPlikAktualizacji(const QString& sciezka, TIniFile& iniProgramu);
