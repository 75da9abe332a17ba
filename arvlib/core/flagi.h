#pragma once

/// Dialogs are scaled to the screen; kept with the settings.
inline bool SkalowanieOkien = false;

/// The desktop is logging the person out, or the main window is closing.
inline bool KoniecSesji = false;
