#pragma once

class TOknoFormularza;

/// Asks all that must be asked before the window closes, and saves when told to. An annex never closes
/// alone: it offers to close its return's window instead.
bool CzyZamknacOkno(TOknoFormularza& okno);
