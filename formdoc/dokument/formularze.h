#pragma once

#include "formdoc/dokument/formularz.h"

#include <QList>

// The live documents. This list owns them; windows, sets and dialogs hold plain pointers or QPointers.

/// A new, empty document whose settings are in `plikIni`. Null, after an error box, when its module cannot be
/// loaded; with `cichy` a missing file is not reported.
TFormularz* UtworzFormularz(const QString& modul, const QString& klucz, bool cichy, const QString& plikIni);
/// The same with the program's INI file.
TFormularz* OtworzFormularz(const QString& modul, const QString& klucz, bool cichy = false);

/// False when the document is in use and so stays.
bool ZwolnijFormularz(TCustomFormul* formularz);
/// At the end of the program: frees all, in use or not. The sets must be gone.
void ZwolnijFormularze();
/// Counts a user of the document in or out.
void UzywajFormularza(TCustomFormul* formularz, bool uzywaj);

QList<TFormularz*> ListaFormularzy();
bool JestFormularz(const TCustomFormul* formularz);
/// Null unless the document is live.
TFormularz* ZywyFormularz(const TCustomFormul* formularz);
int NowyNumerFormularza(const QString& modul);

/// Taxpayer 0 and year 0 match any.
TFormularz* ZnajdzFormularz(const QString& klucz, int podatnik = 0, int rok = 0);
