#pragma once

#include "platform/global_memory.h"

#include <QFlags>

// The conversation in which the program has a module calculate and check a document, field by field.

/// A global block of the program, rewritten for every question.
struct tZadanieObliczen {
    quint16 Pole = 0;          ///< 0: the whole form
    platform::Handle Dane = 0; ///< the access descriptor or the value block
    quint16 ZmienionePole = 0; ///< the edit that caused this run
    platform::Handle SkalaPodatkowa = 0;
    platform::Handle StawkiZUS = 0;
    quint16 Stronica = 0;
    quint16 StronicaZmienionego = 0;
};

/// The low word of the answer about a field; with JestWynik the high word is the result's text block.
enum class tFlagaWyniku : quint16 { JestWynik = 0x01, SaDzialania = 0x02, BrakPola = 0x80 };
using tFlagiWyniku = QFlags<tFlagaWyniku>;
Q_DECLARE_OPERATORS_FOR_FLAGS(tFlagiWyniku)

/// A result that carries a formula is this mark, the value, this mark and the formula.
inline constexpr char16_t znacznikWzoru = 1;

/// What a module asks the program to do after a field.
enum class tDzialanie : quint16 {
    PrzeliczZakres = 0x1,
    WczytajKolejnoscPol = 0x2,
    UsunWzor = 0x4,
    WczytajAtrybuty = 0x8,
};
using tDzialania = QFlags<tDzialanie>;
Q_DECLARE_OPERATORS_FOR_FLAGS(tDzialania)

enum class tRodzajKomunikatu : quint8 { Zwykly = 0, Wazny = 1, Blad = 2, Informacja = 3 };

/// A global block that the program frees together with its text.
struct tKomunikatModulu {
    platform::Handle Tekst = 0;
    quint16 Pole = 0;
    tRodzajKomunikatu Rodzaj{};
};
