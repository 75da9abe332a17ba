#pragma once

class TCustomFormul;
class TOknoFormularza;

// The dialogs about how a form looks and what it calculates with. Each first commits what is being typed,
// and stays closed when the person goes back to correct that.

/// Accepted parameters are saved, and every open document of that form shows them at once.
void PokazParametryFormularza(TOknoFormularza& okno);

/// For the document's year; without a document, for the program's.
void PokazSkalePodatkowa(TCustomFormul* dokument);

/// For the document's month and taxpayer, after which it is recalculated; without a document, today's general rates.
void PokazStawkiZUS(TCustomFormul* dokument);
