/*
 * Answers what a registration form has ticked and filled in, raises remarks about the position
 * being checked, and fills a person's fields from an attached return. The predicates turn
 * positions 4, 6 and 7 into yes or no, and the rules for required boxes combine them.
 * OpisZgloszenia builds a title from the symbol and the filled-in names.
 */
#include "modules/runtime/zgloszenie/reguly_zgloszenia.h"

#include "modules/runtime/zgloszenie/pola.h"

using namespace nip;

bool tRegulyZgloszenia::identyfikacyjne() const {
    return zaznaczono(poleCelu, 1);
}

bool tRegulyZgloszenia::aktualizacyjne() const {
    return zaznaczono(poleCelu, 2);
}

bool tRegulyZgloszenia::bezZmianyUrzedu() const {
    return zaznaczono(poleZakresuZmian, 1);
}

bool tRegulyZgloszenia::zeZmianaUrzedu() const {
    return zaznaczono(poleZakresuZmian, 2);
}

bool tRegulyZgloszenia::jestPoprzedniUrzad() const {
    return wypelniono(polePoprzedniegoUrzedu);
}

void tRegulyZgloszenia::wymaganyKwadrat(tNumery kratki, bool potrzebny) {
    if (potrzebny && !zaznaczono(pole, kratki))
        uwaga("Nie zaznaczony kwadrat w poz." + poz());
}

void tRegulyZgloszenia::wymaganyCel() {
    wymaganyKwadrat({1, 2}, wypelniono(poleUrzedu));
}

void tRegulyZgloszenia::wymaganyZakresZmian() {
    wymaganyKwadrat({1, 2}, aktualizacyjne() && jestPoprzedniUrzad());
}

void tRegulyZgloszenia::niewlasciwyZakresZmian() {
    uwaga("W poz." + poz() + " zaznaczono niewłaściwy kwadrat ponieważ w poz.7 wypełniono dane poprzedniego u.s.");
}

// The first row whose return is present and whose suffix completes this form's own alias decides;
// later rows are not tried.
void tRegulyZgloszenia::przejmijDaneOsoby(const tZgloszenie& zgloszenie) {
    for (const tZeznaniePowiazane& powiazane : ZeznaniaPowiazane()) {
        const tInnyFormularz zeznanie = formularz(powiazane.Modul);
        if (!zeznanie.obecny() || !wlasnyAlias(QString(zgloszenie.Alias) + powiazane.KoncowkaAliasu))
            continue;
        if (const std::optional<int> zrodlo = ZrodloPola(zgloszenie, powiazane, pole); zrodlo && zeznanie.wlaczony())
            zmienTekst(zeznanie.tekst(*zrodlo));
        // Stands outside the if, so a field without a source, or a return for which wlaczony() is
        // false, also ends the search and leaves the text as it was.
        return;
    }
}

QString OpisZgloszenia(const QString& symbol, const tOdczyt& zgloszenie) {
    return OpisZNazwiskami(symbol, " - ", zgloszenie.wypelnione({poleNazwiska, poleImienia}));
}
