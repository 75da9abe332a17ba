#pragma once

#include "modules/runtime/reguly/reguly.h"

/// What the rules of PIT/O and PIT/D share. Each goes with any of the three returns and has room for both spouses.
class tRegulyUlg : public tReguly {
public:
    using tReguly::tReguly;

protected:
    /// The annex is attached to this return.
    bool przy(const char* aliasZeznania) const { return formularz(aliasZeznania).wlaczony(); }
    bool przyPit28() const;
    bool przyPit36Lub37() const;

    /// The annex is attached to a joint return.
    bool wspolnie() const;
    /// It is attached to a PIT-36 or PIT-37 that does not say yet whether it is joint.
    bool bezSposobu() const;

private:
    bool ZaznaczonoSposob(tNumery kratki) const;
};

/// The surnames and first names of the spouses, a common surname only once. Each first name follows its surname.
QString NazwiskaMalzonkow(const tOdczyt& zalacznik, int nazwisko, int nazwiskoMalzonka);

/// What a return takes of a part of PIT/D that the spouses may share; the spouse's share is the field after the
/// taxpayer's. Once either share holds an amount the part is shared, and the taxpayer's share is all that the return
/// gets, also when it is 0: the spouse deducts the rest in another return.
Real UdzialPodatnikaWPitD(const tOdczyt& pitD, int udzialPodatnika, int czesc);
