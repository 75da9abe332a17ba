#pragma once

#include <QList>
#include <QString>

class TIniFile;

/// A value that an earlier release shipped and that the person kept, replaced by the one that this release ships.
struct tZastapionaWartosc {
    QString Sekcja;
    QString Klucz;
    QString Dawna;
    QString Nowa;

    bool operator==(const tZastapionaWartosc&) const = default;
};

/// Takes an update file into the program's INI file, and deletes it once that file is on the disk.
///
/// An update file is an INI file. Its section "sekcje" says for each of the others how it is taken in:
/// 0 (also when not listed) adds the missing keys, 1 overwrites keys, 2 replaces the whole section.
/// Mode 3 marks a section "dawne_NAME", which is not taken in itself: it lists values that earlier releases shipped
/// for section NAME, and a key of the program's INI file that still holds one gets the value of this file's NAME.
/// Any other value stays. Answers the values so replaced.
QList<tZastapionaWartosc> ScalPlikAktualizacji(const QString& sciezka, TIniFile& iniProgramu);
