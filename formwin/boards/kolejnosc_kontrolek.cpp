/*
 * Works out where the keyboard focus goes next by walking the document's positions from the
 * current one, forwards or backwards. At each position it takes the group of controls that belong
 * there and picks the first that is enabled and not passed over.
 */
#include "formwin/boards/kolejnosc_kontrolek.h"

#include "formdoc/dokument/custom_formul.h"
#include "formdoc/program/dane_globalne.h"
#include "formwin/boards/kontrolki_pol.h"

#include <QSet>

#include <algorithm>

bool PolePomijane(const TCustomFormul& dokument, TNrPola klucz) {
    // A text behind a position counts as calculated only because the rules empty it once it has been used.
    return DaneGlobalne().PomijaniePolWPl && dokument.PoleObliczone(klucz) && JestNaStronie(dokument, klucz);
}

TKontrolkaPola* SasiedniaKontrolka(const TCustomFormul& dokument, const tKontrolki& kontrolki, const TKontrolkaPola* od,
                                   bool wstecz) {
    const auto dostepna = [&](const TKontrolkaPola* kontrolka) {
        // Controls of the field being left stay reachable even if that field is passed over, so
        // one can move among them.
        const bool toSamoPole = od && od->Klucz() == kontrolka->Klucz();
        return kontrolka->Kontrolka().isEnabled() && (toSamoPole || !PolePomijane(dokument, kontrolka->Klucz()));
    };
    QSet<TNrPola> odwiedzone;
    TNrPola pozycja = PozycjaKontrolki(dokument, kontrolki, od);
    do {
        odwiedzone << pozycja;
        tKontrolki grupa = KontrolkiPozycji(dokument, kontrolki, pozycja);
        if (wstecz)
            std::ranges::reverse(grupa);
        const auto biezaca = std::ranges::find(grupa, od);
        // At the starting position the search begins just after the current control; in later
        // groups, which do not hold it, from the first.
        const auto dalsza = std::find_if(biezaca == grupa.end() ? grupa.begin() : biezaca + 1, grupa.end(), dostepna);
        if (dalsza != grupa.end())
            return *dalsza;
        // Calculated fields too: the texts behind one are still typed.
        pozycja = wstecz ? dokument.PoprzedniePole(pozycja, false) : dokument.NastepnePole(pozycja, false);
    } while (pozycja.Pole != 0 && !odwiedzone.contains(pozycja));
    return nullptr;
}
