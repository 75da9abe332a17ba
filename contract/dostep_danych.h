#pragma once

#include "contract/pole.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <span>

// How a module reads and writes the values of a document, which the program owns.

/// Texts travel as `const QString*`, null meaning none. The receiver copies them at once.
enum class tPolecenieDostepu : quint8 {
    WartoscNaIndeksie = 1, ///< the key's field is an index; answers the text
    SzukajPola = 2,        ///< answers the words (found, index)
    PoleNaIndeksie = 3,    ///< the key's field is an index; answers the field number
    TekstPozycji = 4,      ///< answers the field's name as the form prints it
    JestPole = 5,
    JestZalacznik = 6, ///< whether the set has an open member of this alias
    WlasnyAlias = 7,   ///< whether this alias is the document's own
    PolozeniePola = 8, ///< answers a tProstokatPola to draw the value or box in; this program answers none
    ZapiszWartosc = 9, ///< takes a tZapisWartosci
    StanDokumentu = 10 ///< answers tStanyDokumentu
};

enum class tStanDokumentu : quint8 { Tworzenie = 0x1, Wczytywanie = 0x2, Odczyt = 0x4 };
using tStanyDokumentu = QFlags<tStanDokumentu>;
Q_DECLARE_OPERATORS_FOR_FLAGS(tStanyDokumentu)

struct tZapisWartosci {
    const QString* Wartosc = nullptr;
    const QString* Wzor = nullptr;
};

struct tPytanieDostepu {
    TNrPola Klucz;
    const QString* Alias = nullptr; ///< the member of the set that is asked; null for the document itself
    tPolecenieDostepu Polecenie{};
    const tZapisWartosci* Zapis = nullptr;
    bool BezTekstuDodatkowego = false; ///< asks for the value even where a second text exists
    quint8 Kratka = 0;                 ///< whose place is asked for; 0 for a value's
};

/// The store behind a descriptor. A module only hands it back, and compares it to tell documents apart.
struct tMetodaDostepu {
    void* Obiekt = nullptr;
    quint32 Numer = 0; ///< differs between stores, also between two that had the same address in turn

    bool operator==(const tMetodaDostepu&) const = default;
};

using tWywolajDostepDanych = std::intptr_t(tMetodaDostepu metoda, const tPytanieDostepu& pytanie) noexcept;

/// Modules from this interface number on get a descriptor, older ones a value block.
inline constexpr int interfejsZDeskryptorem = 256;

/// A global block that accompanies every paint and every question about a document.
struct tDeskryptorDostepu {
    tWywolajDostepDanych* Wywolaj = nullptr;
    tMetodaDostepu Metoda;
    quint16 IloscWartosci = 0; ///< on the current sheet, when the descriptor was made
};

/// In a value block, a field with a second text keeps its value under its number plus this.
inline constexpr quint16 przesuniecieDrugiegoTekstu = 30000;

struct tWpisWartosci {
    quint16 Pole = 0;
    quint32 Przesuniecie = 0; ///< of the zero-terminated UTF-16 text, in bytes from the start of the block
};

/// The head of the global block that older modules get: a copy of the current sheet's values.
/// The entries follow it, then an end entry with field 0, then the texts.
struct alignas(tWpisWartosci) tBlokWartosci {
    quint16 Ilosc = 0;

    const tWpisWartosci* Wpisy() const { return reinterpret_cast<const tWpisWartosci*>(this + 1); }

    /// Whether the field has an entry. `indeks` is where it is, or where it would be.
    bool Szukaj(quint16 pole, int& indeks) const {
        const std::span wpisy(Wpisy(), Ilosc);
        indeks = static_cast<int>(std::ranges::lower_bound(wpisy, pole, {}, &tWpisWartosci::Pole) - wpisy.begin());
        return indeks < Ilosc && wpisy[indeks].Pole == pole;
    }

    QStringView Tekst(int indeks) const {
        return reinterpret_cast<const char16_t*>(reinterpret_cast<const char*>(this) + Wpisy()[indeks].Przesuniecie);
    }
};
