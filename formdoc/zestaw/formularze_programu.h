#pragma once

#include <array>

// The forms that the program itself names: the returns and annexes that its open dialog offers, and the slip that it
// opens at start. All else about a form, its module tells.

struct tZeznanieProgramu {
    const char* Nazwa; ///< of its button, and the beginning of its set's key
    const char* Napis; ///< on the button
    const char* Modul;
    const char* Symbol; ///< of the set
    bool Ryczalt = false;
};

inline constexpr std::array zeznaniaProgramu{
    tZeznanieProgramu{"PIT36", "PIT-3&6", "F_PIT36", "PIT-36(1)"},
    tZeznanieProgramu{"PIT37", "PIT-3&7", "F_PIT37", "PIT-37(1)"},
    tZeznanieProgramu{"PIT28", "PIT-2&8", "F_PIT28", "PIT-28(7)", true},
};

/// The return whose annexes are all the taxpayer's.
inline constexpr char zeznanieBezMalzonka[] = "PIT28";

struct tZalacznikProgramu {
    const char* Alias; ///< with a counter, the beginning of the aliases, such as "PIT28A_1"
    const char* Napis;
    const char* TylkoDla = "";  ///< the returns that take this annex, between blanks; empty for every one
    bool TakzeMalzonka = false; ///< the spouse may file one of their own, whose alias ends in "_MAL"
    int NajwiecejKopii = 1;
    const char* NapisLicznika = nullptr;
};

/// The taxpayer's or both spouses' together.
inline constexpr std::array zalacznikiWspolne{
    tZalacznikProgramu{"PITD", "PIT - D - odliczenia mieszkaniowe"},
    tZalacznikProgramu{"PITO", "PIT - O - inne odliczenia"},
};

/// Each spouse's own, where the return has a spouse.
inline constexpr std::array zalacznikiOsobne{
    tZalacznikProgramu{"PITC", "PIT - C - obliczenie dochodu zwolnionego", "PIT36", true},
    tZalacznikProgramu{"PITM", "PIT - M - Dochody małoletnich dzieci", "PIT36", true},
    // A lump sum is paid on a business, so PIT-28 goes with the registration of one.
    tZalacznikProgramu{"NIP1", "NIP - 1 - Zgłoszenie ... osoby prowadzącej działalność gospodarczą", "PIT36 PIT28",
                       true},
    tZalacznikProgramu{"NIP3", "NIP - 3 - Zgłoszenie ... osoby nie prowadzącej działalności gospodarczej", "", true},
    tZalacznikProgramu{"PIT28A", "PIT - 28/A - przychody z działalności na własne nazwisko", "PIT28", false, 4,
                       "<- ile PIT-28/A"},
    tZalacznikProgramu{"PIT28B", "PIT - 28/B - przychody ze spółki cywilnej.", "PIT28", false, 2, "<- ile PIT-28/B"},
};

/// Of one registration of the taxpayer, and one of the spouse.
inline constexpr std::array zgloszeniaWykluczajaceSie{"NIP1", "NIP3"};

inline constexpr tZalacznikProgramu wplata{"BPW", "Wpłata / Przelew podatku do urzędu skarbowego"};

/// The slip that the program opens at start, and its key.
inline constexpr char modulPrzelewuStartowego[] = "F_BPW2";
inline constexpr char kluczPrzelewuStartowego[] = "bpw2_vexa2000";
