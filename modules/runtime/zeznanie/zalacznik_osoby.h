#pragma once

#include "modules/runtime/definicja.h"

// What PIT/C and PIT/M share: one page that each spouse files separately, with the NIP in field 1.

/// Where such an annex keeps its copies of the return's data.
struct tDaneOsoby {
    const char* AliasMalzonka = ""; ///< of the spouse's copy
    int Rok = 0;                    ///< 0 when the annex has none
    int Nazwisko = 0;               ///< the first name and the date of birth follow
};

/// The definition with the place in the tree, the paper and the dependencies of such an annex added.
tDefinicjaFormularza ZalacznikOsoby(const tDaneOsoby& dane, tDefinicjaFormularza definicja);

inline constexpr char zalacznikDoPit36[] = "Załącznik do zeznania PIT-36.";
inline constexpr char bezWzgleduNaSposob[] =
    "Małżonkowie bez względu na sposób rozliczenia rocznego (indywidualnie czy wspólnie z małżonkiem)";

class tRegulyZalacznikaOsoby : public tReguly {
public:
    using tReguly::tReguly;

protected:
    /// For any field: a copy follows the return, and the person's data must be there.
    void daneOsoby(const tDaneOsoby& dane);
};
