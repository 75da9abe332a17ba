#pragma once

/// Makes platform::ShowMessage show real boxes and platform::Beep sound, and Qt's own texts Polish.
/// The program calls it once, after making the QApplication; a loadable library never does.
void ZainstalujOknaKomunikatow();

/// The Polish part alone: Qt's buttons, dialogs and menus, and the default QLocale.
void WlaczJezykPolski();
