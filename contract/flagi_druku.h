#pragma once

#include <QFlags>

/// What MalujSF draws, and how.
enum class tFlagaDruku : quint32 {
    // The layers of a page.
    Ramki = 1U << 0,       ///< lines, frames and static texts
    Wypelnienia = 1U << 1, ///< values and ticks
    Cieniowanie = 1U << 2,
    OpisyPol = 1U << 3,

    TekstyBezRysowania = 1U << 4,
    PrzesuniecieNaArkuszu = 1U << 5, ///< shift the page to its place on a double sheet
    BezObcinania = 1U << 6,
    MaleTekstyKreska = 1U << 7,
    PochyleWartosci = 1U << 8,
    TekstySzybkie = 1U << 9,
    LzejszeCzcionki = 1U << 10,
    WiekszeWartosci = 1U << 11,
    DuzeLitery = 1U << 12,
    BezTla = 1U << 13,
    KopiujPioro = 1U << 14,
    PrzerwijPoprzednie = 1U << 15, ///< first abort the paints still running for this window
    BezTekstow = 1U << 16,
    BezPrzerywania = 1U << 17,
    BialePola = 1U << 18, ///< whiten the boxes; with a tag, draw that field's value only
    BezTekstowStalych = 1U << 19,
    IndeksyPalety = 1U << 20,
    PrzekreslajPuste = 1U << 22,
    ObslugujZdarzenia = 1U << 23,
    PrzekreslajLinia = 1U << 24,
    Obrot180 = 1U << 26,
    ZnakPoZnaku = 1U << 28,
    PytajOPolozenie = 1U << 29,
};
using tFlagiDruku = QFlags<tFlagaDruku>;
Q_DECLARE_OPERATORS_FOR_FLAGS(tFlagiDruku)

/// Also what no flags at all mean.
inline constexpr tFlagiDruku wszystkieWarstwy =
    tFlagaDruku::Ramki | tFlagaDruku::Wypelnienia | tFlagaDruku::Cieniowanie | tFlagaDruku::OpisyPol;
