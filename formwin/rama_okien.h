#pragma once

class QMdiArea;
class QMenu;

// The form windows' side of what the main window lent them with UstawRameOkien.

/// Null when there is no main window.
QMdiArea* ObszarOkien();

/// Puts the menu into the main window's bar, in place of the one merged before; null only removes that one.
void UstawScaloneMenu(QMenu* menu);
QMenu* ScalonyMenu();
