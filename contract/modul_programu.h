#pragma once

#include <QtGlobal>

#include <cstdint>

// A program module exchanges data with other programs. None ships with this one.

/// A text is answered as a `const QString*` that stays the module's; 0 is no answer.
enum class tKodTransParam : quint16 {
    Nazwa = 2,
    Tekst1 = 3,
    Tekst2 = 4,
    Tekst3 = 5,
    Rodzaj = 6,
    ZamknijBezPytania = 8, ///< 1 for yes
    ZapisTransferu = 9,    ///< 1 for yes
    KatalogDanych = 20,    ///< asked only of a module of the kind below
};

inline constexpr quint8 rodzajZKatalogiemDanych = 1;

/// Both parameters are always 0.
using tTransParam = std::intptr_t(tKodTransParam kod, std::intptr_t parametr1, std::intptr_t parametr2) noexcept;
