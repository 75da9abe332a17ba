#pragma once

/// What a window floating over the page would hide there.
struct tZakrycie {
    bool Chronione = false;    ///< a box of the field that the person is at
    bool Pola = false;         ///< a box of some other field
    bool Wczesniejsze = false; ///< of a field that Tab comes to before it, which the person may have just filled in
    int Ile = 0;               ///< texts and lines, and far more the fields
};
