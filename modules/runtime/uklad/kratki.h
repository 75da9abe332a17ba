#pragma once

#include "modules/runtime/opis/komorka.h"
#include "modules/runtime/uklad/uklad_strony.h"

/// The room that a cell's tick boxes need under its caption.
int WysokoscKratek(const opis::tKomorka& komorka, int szerokosc);

/// Lays the boxes out in rows and columns, and shares the whole cell among them for clicks.
void UlozKratki(tUkladStrony& strona, const opis::tKomorka& komorka, const QRect& miejsce, int wysokoscPodpisu);
