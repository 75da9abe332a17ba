#pragma once

#include <QString>

class QWidget;
class TARVDict;

/// Adds a text file's lines to the dictionaries that the person chooses: those before the first "[section]" to any
/// one, at first to `proponowany`, or else each section to the dictionary of its name. The file is in code page 1250
/// or UTF-8. One that is unreadable, binary or too large gets its message and changes nothing.
void ImportujSlowa(QWidget* rodzic, TARVDict& slownik, const QString& plik, const QString& proponowany);
