#pragma once

/// What a window floating over the page would hide there.
struct tZakrycie {
    bool Chronione = false; ///< a box of the field that the person is at
    bool Pola = false;      ///< a box of some other field
    int Ile = 0;            ///< texts and lines, and far more the fields
};
