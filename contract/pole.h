#pragma once

#include "contract/slowa.h"

#include <QFlags>
#include <QHashFunctions>

#include <compare>

/// In a range, stands for every sheet.
inline constexpr quint16 wszystkieStronice = 0xFFFF;

/// A whole form is the fields from 1 to this one; field 0 stands for the document itself.
inline constexpr quint16 ostatniePoleFormularza = 1999;

/// The key of a field: its number and its sheet, counted from 0.
struct TNrPola {
    quint16 Pole = 0;
    quint16 Stronica = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 in the generated comparison for a pointer.
    auto operator<=>(const TNrPola&) const = default;
};

constexpr TNrPola IdPola(int pole, int stronica = 0) {
    return {static_cast<quint16>(pole), static_cast<quint16>(stronica)};
}

constexpr TNrPola IdPolaZLiczby(std::intptr_t liczba) {
    return {MlodszeSlowo(liczba), StarszeSlowo(liczba)};
}

inline size_t qHash(TNrPola klucz, size_t ziarno = 0) {
    return qHashMulti(ziarno, klucz.Pole, klucz.Stronica);
}

enum class tTypPola : quint8 {
    Tekst = 0,
    Kwota = 1,
    Procent = 2,
    Numer = 3,
    Data = 4,
    JednaKratka = 5, ///< boxes of which at most one is ticked
    WieleKratek = 6, ///< boxes that are ticked independently
};

constexpr bool JestKwota(tTypPola typ) {
    return typ == tTypPola::Kwota || typ == tTypPola::Procent;
}

constexpr bool JestPrzelacznikiem(tTypPola typ) {
    return typ == tTypPola::JednaKratka || typ == tTypPola::WieleKratek;
}

/// How a field is edited, which follows from the layout table that holds it.
enum class tRodzajPola : quint8 { Brak = 0, Edytor = 1, Przelacznik = 2 };

/// The edit format of a date field.
enum class tSkladnikDaty : quint8 {
    Rok = 0x01,
    Miesiac = 0x02,
    Dzien = 0x04,
    RokDwucyfrowy = 0x10,
    BezKalendarza = 0x20,
};
using tSkladnikiDaty = QFlags<tSkladnikDaty>;
Q_DECLARE_OPERATORS_FOR_FLAGS(tSkladnikiDaty)

inline constexpr tSkladnikiDaty pelnaData = tSkladnikDaty::Rok | tSkladnikDaty::Miesiac | tSkladnikDaty::Dzien;
