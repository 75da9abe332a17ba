#pragma once

#include "modules/runtime/opis/opis.h"

// The parts that PIT-36 and PIT-37 have in common.
namespace opis {

/// Positions 1 to 5. The groups of the spouse's fields carry `numerMalzonka`.
tNaglowek NaglowekZeznania(quint16 numerMalzonka, const QString& dlaKogo);

/// Position 6 and the sections A to C, followed by `zalaczniki`.
tStrona PierwszaStronaZeznania(const tGrupaPol& podatnik, const tGrupaPol& malzonek, const tSekcja& zalaczniki);

/// Who attaches the PIT/D and to which return: 3 fields, the last composed of 401 to 403.
tBlok DolaczeniePitD(int pierwsze, const tGrupaPol& grupa);

/// A box for the taxpayer and one for the spouse.
tKomorka KratkiMalzonkow(int numer, const QString& podpis, const QString& nazwaKratkiMalzonka = {});

/// The sub-fields that split the housing expenses of `pozycja` between the spouses.
std::vector<tPodpole> PodzialWydatkowMieszkaniowych(int pozycja, int czescPodatnika);

/// Composed of 404 to 407.
tKomorka AdresDoKorespondencji(int numer, const tGrupaPol& grupa);

/// The declaration, the date and the two signatures: 3 fields. `litera` is the section's.
tSekcja OswiadczenieIPodpisy(const QString& litera, int pierwsze);

} // namespace opis
