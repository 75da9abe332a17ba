#pragma once

#include <QRect>

class TOknoFormularza;

/// Where the message window, with its frame, is least in the way: beside the page or, when there is no room for its
/// caption there, over the form window's bottom left corner. Never over the tool panel or another form's page.
QRect MiejsceOknaBledow(const TOknoFormularza& okno, int szerokoscTytulu);

/// The part of the screen that the page takes.
QRect ObszarStrony(const TOknoFormularza& okno);
/// Whether the rectangle of the screen hides part of a page of another form window.
bool ZaslaniaInnaStrone(const QRect& obszar, const TOknoFormularza& okno);
