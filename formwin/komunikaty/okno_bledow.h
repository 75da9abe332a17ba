#pragma once

class QWidget;

// The message window. It follows the active form window, lists the messages of its document or set, and
// shows itself whenever there are any, without taking the keyboard.

/// Makes the window when there is none. It floats over the main window, which owns it.
void PokazListeBledow(QWidget* oknoGlowne);

/// Reads the messages anew; does nothing when there is no window.
void OdswiezListeBledow();

/// Changes the option `InfoWBledach` and lets the window follow it.
void UstawInfoWBledach(bool pokazuj);
