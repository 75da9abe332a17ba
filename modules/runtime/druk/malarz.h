#pragma once

#include "modules/runtime/druk/druk_formularz.h"
#include "modules/runtime/uklad/uklad_strony.h"

/// What a painter does with its page. It ignores any other number.
enum class tTrybMalarza : quint8 {
    Rysowanie = 0, ///< also measures and searches, as the context says
    OpisPola = 1,
    KluczePol = 2,
    TypyPol = 3,
    NazwyPol = 4,
};

/// The painter of every page of every form. Only a drawing pass needs fonts.
void MalujStrone(tDruk_Formularz& druk, tUkladStrony& strona, tTrybMalarza tryb);
