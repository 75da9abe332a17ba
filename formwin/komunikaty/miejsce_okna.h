#pragma once

#include <QRect>

class TOknoFormularza;

/// Where the message window, with its frame, is least in the way: beside the page or, when the screen is too
/// narrow for that, over the form window's bottom left corner. Never over the tool panel.
QRect MiejsceOknaBledow(const TOknoFormularza& okno);

/// The part of the screen that the page takes.
QRect ObszarStrony(const TOknoFormularza& okno);
