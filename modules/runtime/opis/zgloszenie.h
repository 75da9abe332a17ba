#pragma once

#include "modules/runtime/opis/opis.h"

// What the pages of NIP-1 and NIP-3 share.
namespace opis {

inline constexpr char instrukcjaZgloszenia[] =
    "POLA JASNE WYPEŁNIA SKŁADAJĄCY, POLA CIEMNE WYPEŁNIA URZĄD SKARBOWY. "
    "WYPEŁNIAĆ NA MASZYNIE, KOMPUTEROWO LUB RĘCZNIE, DUŻYMI, DRUKOWANYMI LITERAMI.";

/// Positions 1 to 3. `czyje` ends the title.
tNaglowek NaglowekZgloszenia(const QString& czyje, const QString& skladajacy, const QString& miejsce);

/// Section A: positions 4 to 7.
tSekcja CelZgloszenia();
/// Section B.1: positions 8 to 20.
tSekcja DaneSkladajacego();
/// The former name, document and NIP: 6 fields.
tSekcja DanePoprzednie(const QString& numer, int pierwsze);

/// The address that the related return also has: 10 fields.
tBlok AdresZamieszkania(int pierwsze);
/// The bank, the holder, the number and a box for closing the account: 4 fields.
tBlok RachunekBankowy(int pierwsze);
/// The signatory's names, the date and the signature: 4 fields.
tSekcja OswiadczenieSkladajacego(const QString& litera, int pierwsze);

} // namespace opis
