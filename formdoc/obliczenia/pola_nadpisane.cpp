#include "formdoc/obliczenia/pola_nadpisane.h"

#include "arvlib/core/liczby.h"
#include "formdoc/dokument/custom_formul.h"
#include "formdoc/obliczenia/rozmowa.h"

namespace {

/// Amounts are the same also when the display options wrote them differently.
bool JestWynikiem(const QString& tekst, const tOdpowiedzModulu& odpowiedz) {
    if (!odpowiedz.Wynik)
        return false;
    if (tekst == *odpowiedz.Wynik)
        return true;
    const std::optional<Real> kwota = KwotaLubBrak(tekst);
    return !odpowiedz.WynikJestTekstem && kwota && kwota == KwotaLubBrak(*odpowiedz.Wynik);
}

/// A text can be put over one that is taken from another member, not over one that the form composes or clears.
/// Emptying an amount hands it back to the calculation, and so does any change of a tick.
bool DaSieNadpisac(const TCustomFormul& formularz, TNrPola klucz, const tOdpowiedzModulu& odpowiedz) {
    if (odpowiedz.WynikJestTekstem)
        return odpowiedz.ZInnegoDokumentu;
    return !formularz.DajWartosc(klucz).isEmpty() && !JestPrzelacznikiem(formularz.DajTypPola(klucz.Pole));
}

} // namespace

void TPolaNadpisane::Odnotuj(const TCustomFormul& formularz, TNrPola klucz, const tOdpowiedzModulu& odpowiedz) {
    const bool inna = odpowiedz.Wynik && !JestWynikiem(formularz.DajWartosc(klucz), odpowiedz);
    if (inna && DaSieNadpisac(formularz, klucz, odpowiedz))
        wyniki_.insert(klucz, *odpowiedz.Wynik);
    else
        wyniki_.remove(klucz);
}

bool TPolaNadpisane::Zostaje(TNrPola klucz, const tOdpowiedzModulu& odpowiedz) const {
    const auto zastapiony = wyniki_.constFind(klucz);
    return zastapiony != wyniki_.cend() && JestWynikiem(*zastapiony, odpowiedz);
}
