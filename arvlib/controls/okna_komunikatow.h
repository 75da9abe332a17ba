#pragma once

/// Makes platform::ShowMessage show real boxes and platform::Beep sound, and Qt's own texts Polish.
/// The program calls it once, after making the QApplication; a loadable library never does.
void ZainstalujOknaKomunikatow();

/// The Polish part alone: Qt's buttons, dialogs and menus, and the default QLocale.
void WlaczJezykPolski();

/// Makes Qt's own dialogs write dates and sizes the Polish way, whatever the desktop's language. Qt reads that
/// language once, so the program calls this before it makes the QApplication.
void UstawPolskiJezykPulpitu();
