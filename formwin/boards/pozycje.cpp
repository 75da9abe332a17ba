/*
 * Groups a board's controls by printed position, going by nothing but their order and whether a
 * control's field is on a page. An on-page control opens a group; the off-page ones after it
 * belong to that group until another on-page one comes.
 */
#include "formwin/boards/pozycje.h"

#include "formdoc/dokument/custom_formul.h"
#include "formwin/boards/kontrolki_pol.h"

#include <algorithm>

bool JestNaStronie(const TCustomFormul& dokument, TNrPola klucz) {
    return dokument.DajPolozeniePola(klucz).Strona != 0;
}

TNrPola PozycjaKontrolki(const TCustomFormul& dokument, const tKontrolki& kontrolki, const TKontrolkaPola* kontrolka) {
    // The backward search starts at the control itself, so an on-page one is its own position.
    const auto pozycja = std::find_if(std::find(kontrolki.rbegin(), kontrolki.rend(), kontrolka), kontrolki.rend(),
                                      [&](const TKontrolkaPola* k) { return JestNaStronie(dokument, k->Klucz()); });
    return pozycja == kontrolki.rend() ? TNrPola() : (*pozycja)->Klucz();
}

tKontrolki KontrolkiPozycji(const TCustomFormul& dokument, const tKontrolki& kontrolki, TNrPola pozycja) {
    tKontrolki wybrane;
    bool wPozycji = false;
    for (TKontrolkaPola* kontrolka : kontrolki) {
        // The flag carries over: with A on a page, b and c off it and D on a page, position A
        // gives A, b, c.
        wPozycji = kontrolka->Klucz() == pozycja || (wPozycji && !JestNaStronie(dokument, kontrolka->Klucz()));
        if (wPozycji)
            wybrane.push_back(kontrolka);
    }
    return wybrane;
}

bool MaTrescBezSkladowych(const TCustomFormul& dokument, const tKontrolki& kontrolki, TNrPola pozycja) {
    const auto wypelnione = [&](TNrPola klucz) { return !dokument.DajWartosc(klucz).trimmed().isEmpty(); };
    const auto wypelnionaSkladowa = [&](const TKontrolkaPola* k) {
        return k->Klucz() != pozycja && wypelnione(k->Klucz());
    };
    return wypelnione(pozycja) &&
           std::ranges::none_of(KontrolkiPozycji(dokument, kontrolki, pozycja), wypelnionaSkladowa);
}
