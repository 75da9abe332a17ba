#pragma once

#include "modules/runtime/opis/opis.h"
#include "modules/runtime/uklad/uklad_strony.h"

#include <vector>

/// Lays out every page of a form. Needs no font, so it may run while the module is being loaded.
std::vector<tUkladStrony> ZbudujStrony(const opis::tFormularz& formularz);

/// For a page that places its own shapes: enters the cell's field into the page's tables of types, names, keys and
/// descriptions. `naglowki` join its description, such as the heads of its column and row.
void WpiszPole(tUkladStrony& strona, const opis::tKomorka& komorka, const QStringList& naglowki = {});
