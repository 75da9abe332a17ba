#pragma once

#include <optional>

class QMdiArea;
class TOknoFormularza;

// Where the person left the last window of each form, so that the next one of that form comes back there.

/// Keeps the window's size and place in the program's INI file, and whether it was maximized.
void ZapamietajMiejsceOkna(const TOknoFormularza& okno);
/// Gives the window the size and place that its form's last window had, within the area, and answers whether that
/// one was maximized. Nothing when nothing was kept, as at the first start.
std::optional<bool> PrzywrocMiejsceOkna(TOknoFormularza& okno, const QMdiArea& obszar);
