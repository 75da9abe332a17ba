#pragma once

#include "contract/procedura_pola.h"
#include "platform/export.h"

// A form offers a field procedure as an export with the name that its ProceduraPola gives, in capitals:
//     VEXA_ENTRY void KOMUNIKAT1(const ParametryProceduryPola& parametry) noexcept { ... }

/// A message box headed "UWAGA !".
void PokazUwage(const QString& tekst);

/// Has the form window show the help of the field.
void PokazPomocPola(const ParametryProceduryPola& parametry);

/// Runs a procedure of CALCDED1; does nothing when it or the library is missing.
void WywolajCALCDED1(const char* nazwa, const ParametryProceduryPola& parametry);
