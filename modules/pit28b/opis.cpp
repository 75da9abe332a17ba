/*
 * Describes the two pages of PIT-28/B, one for each partnership, with the joint totals on the
 * second. The same two helpers build the sections of both partnerships from a starting number, so
 * the blocks have the same shape and differ by 26: 7 to 32 and 33 to 58. The rules address the
 * fields by these numbers.
 */
#include "modules/pit28b/opis.h"

#include "modules/runtime/opis/bloki.h"
#include "modules/runtime/opis/ryczalt.h"

using namespace opis;

// clang-format off

namespace {

/// From the name to the share: 14 fields.
tSekcja DaneSpolki(int ktora, int pierwsze, const tGrupaPol& grupa) {
    // A braced list is evaluated from left to right, so the numbers follow the order of printing.
    int numer = pierwsze;
    // Each call uses up one number, so an added, removed or moved field shifts the ones after it.
    const auto tekst = [&](const QString& podpis, const char* klucz, qreal szerokosc = 1) {
        return Tekst(numer++, podpis).Szer(szerokosc).Slownik(klucz, grupa);
    };
    const auto nazwisko = [&](const QString& czyje) { return tekst("Nazwisko " + czyje + " wspólnika", "nazwisko", 5); };
    const auto imie = [&](const QString& czyje) { return tekst("Imię " + czyje + " wspólnika", "imie1", 4); };

    // Starting from 7, the name is 7, the four partners take 8 to 15, the next four fields 16 to
    // 19, and the share 20. Starting from 33, the share is 46. PrzychodySpolki is given the number
    // of the share and counts on from there.
    return Sekcja(QString("C.%1. DANE SPÓŁKI %1").arg(ktora), {
        tekst("Nazwa pełna", "nazwa"),
        Wiersz({nazwisko("pierwszego"), imie("pierwszego"), nazwisko("drugiego"), imie("drugiego")}),
        Wiersz({nazwisko("trzeciego"), imie("trzeciego"), nazwisko("czwartego"), imie("czwartego")}),
        Wiersz({Nip(numer++, "Numer Identyfikacji Podatkowej spółki").Slownik("nip", grupa),
                Regon(numer++).Slownik("REGON", grupa)}),
        tekst("Miejsce prowadzenia działalności", "miejsce_prow"),
        Wiersz({tekst("Rodzaj działalności", "rodz_dzial", 2), Procent(numer++, "Udział podatnika w przychodach spółki")}),
    });
}

/// The partnership's revenue and the taxpayer's part, each a total and five rates: 12 fields after the share.
tSekcja PrzychodySpolki(int ktora, int udzial) {
    const int spolki = udzial + 1;
    int podatnika = udzial + 7;
    tBlok tabela = WedlugStawek(spolki + 1, "w tym opodatkowane");
    // The total must be inserted before the loop below, so that its row gets a taxpayer's cell too
    // and takes the first number. With the share in 20, this row holds 21 and 27.
    tabela.Wiersze.insert(tabela.Wiersze.begin(), {"Ogółem", "Suma przychodów według wszystkich stawek.", {spolki}});
    // Numbering runs down the rows, so the taxpayer's cell is 6 above the partnership's in the
    // same row: 22 and 28, up to 26 and 32. The rules go from one column to the other by this
    // fixed distance.
    for (tWiersz& wiersz : tabela.Wiersze)
        wiersz.Komorki.push_back(podatnika++);

    return Sekcja(QString("C.%1.1. PRZYCHODY ZE SPÓŁKI %1").arg(ktora), {
        Tabela("Przychody", {{"Przychody spółki"}, {"Przychody podatnika", QString("(b × udział z poz.%1)").arg(udzial)}},
               std::move(tabela.Wiersze)),
    });
}

tStrona StronaPierwszejSpolki() {
    return Strona({
        Sekcja("A. DANE IDENTYFIKACYJNE PODATNIKA", {Osoba(3, {"A. DANE PODATNIKA", 1, 2})}).OdZakladki("A, B"),
        Sekcja("B. INFORMACJA O ZAŁĄCZNIKACH", {Liczba(6, "Liczba składanych załączników PIT-28/B")}),
        Sekcja("C. DZIAŁALNOŚĆ PROWADZONA W FORMIE SPÓŁKI CYWILNEJ").OdZakladki("C.1."),
        DaneSpolki(1, 7, {"C.1. DANE SPÓŁKI 1", 0, 1}),
        PrzychodySpolki(1, 20).OdZakladki("C.1.1."),
    });
}

tStrona StronaDrugiejSpolki() {
    // The numbers continue from the first page, which ends at 32: data from 33, share in 46,
    // revenue in 47 to 58, then the joint totals from 59.
    return Strona({
        DaneSpolki(2, 33, {"C.2. DANE SPÓLKI 2", 0, 1}).OdZakladki("C.2."),
        PrzychodySpolki(2, 46).OdZakladki("C.2.1."),
        Sekcja("C.3. PRZYCHODY PODATNIKA Z OBU SPÓŁEK", {
            Tabela("Przychody", KolumnyStawek(), {
                {"RAZEM", "Sumy kwot z poz.28-32 i 54-58, według stawek.", {59, 60, 61, 62, 63, 64}},
            }),
        }).Objasniona("Kwoty z poz.59-63 wszystkich załączników należy zsumować w poz.25-29 zeznania PIT-28.")
          .OdZakladki("C.3."),
        AdnotacjeUrzedu("D", 65),
    });
}

} // namespace

tFormularz OpisPit28B() {
    return {
        .Symbol = "PIT-28/B",
        .Wydanie = 7,
        .Naglowek = NaglowekZalacznikaPit28(
            "INFORMACJA O PRZYCHODACH PODATNIKA Z DZIAŁALNOŚCI\nPROWADZONEJ W FORMIE SPÓŁKI CYWILNEJ\n"
            "(SPÓŁEK CYWILNYCH) OSÓB FIZYCZNYCH",
            "Wspólnicy spółek cywilnych; jeden załącznik obejmuje dwie spółki."),
        .Strony = {StronaPierwszejSpolki(), StronaDrugiejSpolki()},
    };
}

// clang-format on
