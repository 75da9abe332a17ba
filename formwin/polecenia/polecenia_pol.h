#pragma once

class TEdycjaPol;

// The commands that open a dialog about the current field.

void IdzDoPola(TEdycjaPol& edycja);

/// Without a current field, these two are about the note on the whole form.
bool MaNotatke(const TEdycjaPol& edycja);
void PokazNotatke(TEdycjaPol& edycja);

/// The form offers a list of texts for the field.
bool MaWyborTekstu(const TEdycjaPol& edycja);
/// Puts the chosen text into the editor, as if it were typed.
void WybierzTekstPola(TEdycjaPol& edycja);
