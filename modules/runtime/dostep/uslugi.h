#pragma once

#include "platform/library.h"

#include <type_traits>
#include <utility>

// The libraries that a module uses. Each is loaded at its first use and freed with the module.

/// FORMKIT4, from beside the program or else from beside the module; empty when it is missing or too old.
const platform::Library& ZaladujUslugiFormularzy();

/// CALCDED1, found in the same way.
const platform::Library& ZaladujCALCDED1();

/// Null when FORMKIT4 has no such entry.
template <class Funkcja>
Funkcja* WiazWejscie(const char* nazwa) {
    return ZaladujUslugiFormularzy().Find<Funkcja>(nazwa);
}

template <class Funkcja>
Funkcja* DajProceduraCALCDED1(const char* nazwa) {
    return ZaladujCALCDED1().Find<Funkcja>(nazwa);
}

/// One entry of FORMKIT4. When it is missing, a call does nothing and answers 0 or empty.
template <class Funkcja>
class tWejscie;

template <class Wynik, class... Argumenty>
class tWejscie<Wynik(Argumenty...) noexcept> {
public:
    explicit tWejscie(const char* nazwa) : adres_(WiazWejscie<Wynik(Argumenty...) noexcept>(nazwa)) {}

    explicit operator bool() const { return adres_ != nullptr; }

    Wynik operator()(Argumenty... argumenty) const {
        return adres_ ? adres_(std::forward<Argumenty>(argumenty)...) : Wynik();
    }

private:
    Wynik (*adres_)(Argumenty...) noexcept;
};
