#pragma once

#include "contract/pole.h"

#include <vector>

class TCustomFormul;
class TKontrolkaPola;

// A position is a printed field. Some are composed from texts that only the boards show, right after the position;
// the form's rules empty those texts once the person has gone on to other fields.

/// In the order of the stream.
using tKontrolki = std::vector<TKontrolkaPola*>;

bool JestNaStronie(const TCustomFormul& dokument, TNrPola klucz);

/// The position that a control belongs to; field 0 for no control.
TNrPola PozycjaKontrolki(const TCustomFormul& dokument, const tKontrolki& kontrolki, const TKontrolkaPola* kontrolka);

/// A position's edit or boxes, and the texts that it is composed from.
tKontrolki KontrolkiPozycji(const TCustomFormul& dokument, const tKontrolki& kontrolki, TNrPola pozycja);

/// Whether the position holds a text that its parts no longer do, so that composing it anew would lose that text.
bool MaTrescBezSkladowych(const TCustomFormul& dokument, const tKontrolki& kontrolki, TNrPola pozycja);
