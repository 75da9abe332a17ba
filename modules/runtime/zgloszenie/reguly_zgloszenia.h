#pragma once

#include "modules/runtime/reguly/reguly.h"
#include "modules/runtime/zgloszenie/zeznania_powiazane.h"

/// The words that the rules of NIP-1 and NIP-3 share.
class tRegulyZgloszenia : public tReguly {
public:
    using tReguly::tReguly;

protected:
    // The boxes of position 4.
    bool identyfikacyjne() const;
    bool aktualizacyjne() const;
    // The boxes of position 6.
    bool bezZmianyUrzedu() const;
    bool zeZmianaUrzedu() const;
    bool jestZakresZmian() const { return bezZmianyUrzedu() || zeZmianaUrzedu(); }
    bool jestPoprzedniUrzad() const;

    void nieWypelniono() { uwaga("Nie wypełniono poz." + poz() + "."); }
    /// Remarks that none of the boxes is ticked, if they are needed.
    void wymaganyKwadrat(tNumery kratki, bool potrzebny);
    /// Position 4 needs a box once the office is named.
    void wymaganyCel();
    /// An update that names a previous office needs a box in position 6.
    void wymaganyZakresZmian();
    void niewlasciwyZakresZmian();

    /// A field that the return also has takes its text. Any other keeps what was typed.
    void przejmijDaneOsoby(const tZgloszenie& zgloszenie);
};

/// Such as "NIP-3 - Przykładowa Żaneta".
QString OpisZgloszenia(const QString& symbol, const tOdczyt& zgloszenie);
