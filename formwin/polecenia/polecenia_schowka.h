#pragma once

class TOknoFormularza;

// The edit menu. Each command asks for a range of the window's fields, and does nothing without a window.

/// Text that is selected in the field's editor is copied in place of a range, and never cut.
void KopiujDoSchowka(bool wytnij, TOknoFormularza* okno);
void WklejZeSchowka(TOknoFormularza* okno);
