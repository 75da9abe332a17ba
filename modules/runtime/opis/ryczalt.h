#pragma once

#include "modules/runtime/opis/opis.h"

#include <array>

// The parts that PIT-28 and its annexes A and B have in common.
namespace opis {

/// The rates of the lump sum, in the order of every row and column of these forms. Each follows "według stawki".
inline constexpr std::array stawkiRyczaltu{"3,0%", "5,5%", "8,5%", "obniżonej", "20%"};
inline constexpr int stawkaObnizona = 3;

inline constexpr char podstawaPrawnaRyczaltu[] =
    "Art.21 ust.2 ustawy z dnia 20 listopada 1998 r. o zryczałtowanym podatku dochodowym od niektórych przychodów "
    "osiąganych przez osoby fizyczne (Dz.U. Nr 144, poz.930, z późn. zm.).";

/// A row for each rate, named `nazwa` and "według stawki ...": 5 fields. The instruction is asked for by the field.
tBlok WedlugStawek(int pierwsze, const QString& nazwa, const std::function<QString(int pole)>& objasnienie = {},
                   tZaokraglenie zaokraglenie = doGroszy);

/// A column for each rate, and one for their total.
std::vector<tKolumna> KolumnyStawek();

tKomorka NipPodatnikaRyczaltu();
tKomorka RokRyczaltu(int numer);

/// Positions 1 and 2 of an annex.
tNaglowek NaglowekZalacznikaPit28(const QString& tytul, const QString& dlaKogo);

} // namespace opis
