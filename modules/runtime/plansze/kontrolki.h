#pragma once

#include "modules/runtime/opis/komorka.h"
#include "modules/runtime/plansze/komponent.h"

// The single controls of a board. A text is given the height of one line; the program makes room for more.
namespace plansza {

inline constexpr int wysokoscEdycji = 21;

enum class tPismo { Zwykle, Grube, Drobne };

tKomponent Etykieta(const QString& tekst, const QRect& miejsce, tPismo pismo = tPismo::Zwykle);
/// A shaded ground for the labels that follow.
tKomponent Tlo(const QRect& miejsce, const QString& kolor);
tKomponent Kreska(const QRect& miejsce);

/// Of the edit, or the group of boxes, that a cell gets.
int WysokoscPola(const opis::tKomorka& komorka, int szerokosc);
tKomponent Pole(const opis::tKomorka& komorka, const QRect& miejsce);

} // namespace plansza
