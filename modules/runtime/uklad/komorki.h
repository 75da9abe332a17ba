#pragma once

#include "modules/runtime/opis/komorka.h"
#include "modules/runtime/uklad/uklad_strony.h"

/// The least height that holds the cell's caption and value.
int WysokoscKomorki(const opis::tKomorka& komorka, int szerokosc);

/// Lays out all that is inside a cell and enters its field. The lines around it are the caller's.
void UlozKomorke(tUkladStrony& strona, const opis::tKomorka& komorka, const QRect& miejsce,
                 const QStringList& naglowki = {});
