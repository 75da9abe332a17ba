#pragma once

#include "formdoc/zestaw/otwieranie_zestawu.h"
#include "tests/support/sandbox.h"

#include <QMap>

class TCustomFormul;

/// A joint PIT-36 with every annex that it can have.
tWyborZestawu FullSet();

/// Opens the set with a value in every field of every member, some of them from formulas. Answers the return.
TFormularz& OpenFilled(const tWyborZestawu& choice);
/// Gives every member of the return's set a note of each scope with this text.
void Annotate(TFormularz& taxReturn, const QString& text);

/// What a save must keep of each member, by its key: lines of values, formulas and notes.
using Contents = QMap<QString, QStringList>;
Contents ContentsOf(const TZestawFormul& set);

/// The files that saving writes, by their paths within the program directory.
using SavedFiles = QMap<QString, QByteArray>;
SavedFiles ReadSavedFiles(const TempFolder& folder);
/// Leaves exactly these, and has the running program read them anew.
void RestoreSavedFiles(const TempFolder& folder, const SavedFiles& files);
