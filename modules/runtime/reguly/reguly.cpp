/*
 * Carries out the rules' messages and the copying of fields between the forms of a set. The four
 * kinds of message pass through Komunikat, and both ways of copying walk the sources listed for
 * the asked field and give a result only when the text differs.
 */
#include "modules/runtime/reguly/reguly.h"

// kopie_ and the field access are kept as references, so what the question refers to must outlive
// this object.
tReguly::tReguly(const tPytanieOPole& pytanie)
    : tOdczyt(pytanie.Pola), pole(pytanie.Pola.Kontekst.Pole), zmienione(pytanie.Zmienione, pytanie.Pola.Zapis),
      dokument(pytanie.Dokument), czesciPomocnicze(pytanie.CzesciPomocnicze), kopie_(pytanie.Kopie) {}

void tReguly::zmienTekst(const QString& nowy) {
    if (nowy != tekst(pole))
        wynikTekst(nowy);
}

void tReguly::Komunikat(tRodzajKomunikatu rodzaj, const QString& tekst, std::optional<int> oPolu) {
    Pola().Komunikat(rodzaj, tekst);
    Pola().UstawPoleKomunikatu(oPolu.value_or(pole));
}

void tReguly::informacja(const QString& tekst, std::optional<int> oPolu) {
    Komunikat(tRodzajKomunikatu::Informacja, tekst, oPolu);
}

void tReguly::uwaga(const QString& tekst, std::optional<int> oPolu) {
    Komunikat(tRodzajKomunikatu::Zwykly, tekst, oPolu);
}

void tReguly::ostrzezenie(const QString& tekst, std::optional<int> oPolu) {
    Komunikat(tRodzajKomunikatu::Wazny, tekst, oPolu);
}

void tReguly::blad(const QString& tekst, std::optional<int> oPolu) {
    Komunikat(tRodzajKomunikatu::Blad, tekst, oPolu);
}

void tReguly::wymagane() {
    if (brakuje())
        uwaga("Nie wypełniono poz." + poz() + " .");
}

std::span<const tZrodloKopii> tReguly::zrodlaKopii() const {
    // A field without listed sources gives an empty span, so the loops over it do nothing.
    const auto zrodla = kopie_.constFind(pole);
    return zrodla == kopie_.cend() ? std::span<const tZrodloKopii>() : *zrodla;
}

void tReguly::przejmijZZeznania(bool kopiaMalzonka) {
    for (const tZrodloKopii& zrodlo : zrodlaKopii()) {
        // The first return that is attached decides and ends the search, even when its text is the
        // same; with none attached the field stays as it is.
        if (const tInnyFormularz zeznanie = formularz(zrodlo.Alias); zeznanie.wlaczony())
            return zmienTekst(zeznanie.tekst(kopiaMalzonka ? zrodlo.PoleMalzonka : zrodlo.Pole));
    }
}

void tReguly::uzgodnijZZalacznikami(const std::function<bool(const QString&)>& pomin) {
    // The optional tells "no annex differs" from "an annex differs by being empty".
    std::optional<QString> nowy;
    for (const tZrodloKopii& zrodlo : zrodlaKopii()) {
        const tInnyFormularz zalacznik = formularz(zrodlo.Alias);
        if (!zalacznik.wlaczony() || (pomin && pomin(zrodlo.Alias)))
            continue;
        // An annex that agrees with the field does not cancel an earlier difference: with "A" in
        // the field, annexes holding "B" and then "A" give "B".
        if (const QString wZalaczniku = zalacznik.tekst(zrodlo.Pole); wZalaczniku != tekst(pole))
            nowy = wZalaczniku;
    }
    if (nowy)
        wynikTekst(*nowy);
}
