#pragma once

#include "formwin/boards/pozycje.h"

/// The control that Tab, or Shift+Tab, leads to; null at the end. From no control it leads to the first.
/// The fields follow one another as on the page, and texts that no page shows follow the position made of them.
TKontrolkaPola* SasiedniaKontrolka(const TCustomFormul& dokument, const tKontrolki& kontrolki, const TKontrolkaPola* od,
                                   bool wstecz);

/// Whether Tab passes over the field.
bool PolePomijane(const TCustomFormul& dokument, TNrPola klucz);
