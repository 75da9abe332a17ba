#pragma once

#include <QString>

class TEdycjaPol;

/// Opens the form's help at a topic; without one, at the current field's.
void PokazPomocPola(TEdycjaPol& edycja, const QString& temat = {});
/// The same for a field's own dialog, which is modal.
void PokazPomocPolaModalnie(TEdycjaPol& edycja, const QString& temat = {});
