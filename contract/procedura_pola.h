#pragma once

#include <QString>

#include <cstdint>

// A field procedure is a module's own dialog behind a field's button. It talks to the form window in
// text commands.

inline constexpr char polecenieUchwytOkna[] = "GFWH"; ///< answers the form window's `QWidget*`
inline constexpr char polecenieDanePol[] = "GPF";     ///< answers the handle of the access descriptor
inline constexpr char polecenieDokument[] = "GF";
inline constexpr char polecenieOkno[] = "GOF";
inline constexpr char poleceniePomocPola[] = "OPPF"; ///< shows the help of the current field
/// Sent before a procedure writes to the document. Asks the person where typing would; answers 1 when it must not.
inline constexpr char polecenieCzyZakazZmian[] = "CZZ";

struct tMetodaPolecen {
    std::intptr_t (*Kod)(void* obiekt, quint16 dodatek, const QString& polecenie) = nullptr;
    void* Obiekt = nullptr;
};

using tWywolajPolecenie = std::intptr_t(tMetodaPolecen metoda, quint16 dodatek, const QString& polecenie) noexcept;

struct ParametryProceduryPola {
    tWywolajPolecenie* Wywolaj = nullptr;
    tMetodaPolecen Metoda;
    quint16 Pole = 0;
    const QString* Argumenty = nullptr;

    std::intptr_t Polecenie(const QString& tekst) const { return Wywolaj ? Wywolaj(Metoda, 0, tekst) : 0; }
};

using tProceduraPola = void(const ParametryProceduryPola& parametry) noexcept;
