#pragma once

#include "modules/runtime/zaleznosci.h"

#include <optional>
#include <span>

// The returns that a registration form can be attached to, and what it takes from each.

/// What tells NIP-1 from NIP-3 in a set.
struct tZgloszenie {
    const char* Alias; ///< in the set of a return of one person
    int PoleKraju;     ///< the address begins here
};

/// One person's data in one return.
struct tZeznaniePowiazane {
    const char* Modul;
    const char* KoncowkaAliasu; ///< follows the form's alias in that person's copy
    int Nip;
    int Nazwisko; ///< followed by the first name and the date of birth
    int Urzad;
    int Kraj;
    int Wojewodztwo; ///< followed by the rest of the address
};

std::span<const tZeznaniePowiazane> ZeznaniaPowiazane();

/// The return's field that the form's field is a copy of, if there is one.
std::optional<int> ZrodloPola(const tZgloszenie& zgloszenie, const tZeznaniePowiazane& zeznanie, int pole);

std::vector<tZaleznosciOd> ZaleznosciZgloszenia(const tZgloszenie& zgloszenie);
