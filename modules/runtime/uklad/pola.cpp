/*
 * Records what a page has to know about the fields of one cell: types, names, keys and
 * descriptions. WpiszPole passes the cell to four helpers, each of which fills a list of its own,
 * so their order does not matter.
 */
#include "modules/runtime/uklad/budowniczy.h"

using opis::tKomorka;

namespace {

void WpiszTypy(tUkladStrony& strona, const tKomorka& komorka) {
    // Text and switches get no entry in Typy, and neither do their subfields.
    if (komorka.Typ == tTypPola::Tekst || JestPrzelacznikiem(komorka.Typ))
        return;
    const auto wpisz = [&](quint16 pole) {
        const auto [krok, miejsca, obcinaj] = komorka.Zaokraglenie;
        // Keeps Typy sorted by field number, whatever order the cells come in: field 20 goes
        // between 10 and 30. It must not become a plain push_back.
        const auto miejsce = std::ranges::upper_bound(strona.Typy, pole, {}, &tWpisTypu::Pole);
        strona.Typy.insert(miejsce, {pole, komorka.Typ, krok, miejsca, obcinaj, komorka.FormatDaty});
    };
    wpisz(komorka.Numer);
    // A subfield takes over the type and rounding of its cell. One with the cell's own number has
    // been entered already.
    for (const opis::tPodpole& podpole : komorka.Podpola)
        if (podpole.Numer != komorka.Numer)
            wpisz(podpole.Numer);
}

void WpiszNazwy(tUkladStrony& strona, const tKomorka& komorka) {
    strona.Nazwy.push_back({komorka.Numer, komorka.Nazwa});
    // The named boxes are listed under the number of their cell, after its own name.
    for (const opis::tKratka& kratka : komorka.Kratki)
        if (!kratka.Nazwa.isEmpty())
            strona.Nazwy.push_back({komorka.Numer, kratka.Nazwa});
}

void WpiszKlucze(tUkladStrony& strona, const tKomorka& komorka) {
    for (const QString& klucz : komorka.Klucze)
        strona.Klucze.push_back({.Pole = komorka.Numer, .Klucz = klucz, .Grupa = komorka.Grupa});
    // The components have numbers of their own but stay in the group of the cell.
    for (const opis::tSkladowa& skladowa : komorka.Skladowe)
        strona.Klucze.push_back({.Pole = skladowa.Numer, .Klucz = skladowa.Klucz, .Grupa = komorka.Grupa});
}

void WpiszOpisy(tUkladStrony& strona, const tKomorka& komorka, const QStringList& naglowki) {
    QStringList linie = QStringList{komorka.Podpis} + naglowki + QStringList{komorka.Objasnienie};
    // Empty lines go before the position is added, so it lands on the first line that has text:
    // without a caption, a heading "Razem" of position 12 becomes "12. Razem".
    linie.removeAll(QString());
    if (!linie.isEmpty())
        linie.first().prepend(komorka.Pozycja() + ". ");
    for (const QString& linia : linie)
        strona.Opisy.push_back({.Pole = komorka.Numer, .Tekst = linia.simplified()});
    // Boxes are counted from 1, and the count has to fit in a quint8.
    for (int kratka = 1; kratka <= std::ssize(komorka.Kratki); ++kratka)
        strona.Opisy.push_back(
            {.Pole = komorka.Numer, .Kratka = static_cast<quint8>(kratka), .Tekst = komorka.PodpisKratki(kratka)});
    for (const opis::tSkladowa& skladowa : komorka.Skladowe)
        strona.Opisy.push_back({.Pole = skladowa.Numer, .Tekst = komorka.Pozycja() + ". " + skladowa.Podpis});
}

} // namespace

void WpiszPole(tUkladStrony& strona, const tKomorka& komorka, const QStringList& naglowki) {
    WpiszTypy(strona, komorka);
    WpiszNazwy(strona, komorka);
    WpiszKlucze(strona, komorka);
    WpiszOpisy(strona, komorka, naglowki);
}
