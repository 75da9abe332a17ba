#pragma once

#include "contract/pole.h"

/// As the changed field of a calculation that no edit caused.
inline constexpr TNrPola zadnePole = IdPola(ostatniePoleFormularza + 1, wszystkieStronice);

/// As the start or the end of a range: that of the whole form.
inline constexpr TNrPola calyFormularz = IdPola(0, wszystkieStronice);

struct tZlecenieObliczen {
    TNrPola Zmienione = zadnePole;
    TNrPola Od = calyFormularz;
    /// Once a value changes, the calculation goes on past this field to the end.
    TNrPola Do = calyFormularz;
    /// The changed field was just typed: it is put into its display form and keeps its value.
    bool Wpisane = false;
    /// Puts every value of the range into its display form.
    bool FormatujZakres = false;
    /// Changes no value, and takes those that differ from the calculated ones as typed over them.
    bool TylkoSprawdz = false;
};
