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
    const auto tekst = [&](const QString& podpis, const char* klucz) { return Tekst(numer++, podpis).Slownik(klucz, grupa); };
    const auto wspolnicy = [&](const QString& lewy, const QString& prawy) {
        return Wiersz({tekst("Nazwisko " + lewy + " wspólnika", "nazwisko").Szer(3), tekst("Imię " + lewy + " wspólnika", "imie1").Szer(2.4),
                       tekst("Nazwisko " + prawy + " wspólnika", "nazwisko").Szer(3), tekst("Imię " + prawy + " wspólnika", "imie1").Szer(2.4)});
    };
    const QString czesc = QString("C.%1.").arg(ktora);
    return Sekcja(czesc + " DANE SPÓŁKI " + QString::number(ktora), {
        tekst("Nazwa pełna", "nazwa"),
        wspolnicy("pierwszego", "drugiego"),
        wspolnicy("trzeciego", "czwartego"),
        Wiersz({Nip(numer++, "Numer Identyfikacji Podatkowej spółki").Slownik("nip", grupa),
                Regon(numer++).Slownik("REGON", grupa)}),
        tekst("Miejsce prowadzenia działalności", "miejsce_prow"),
        Wiersz({tekst("Rodzaj działalności", "rodz_dzial").Szer(2),
                Procent(numer++, "Udział podatnika w przychodach spółki")}),
    }).OdZakladki(czesc);
}

/// The partnership's revenue and the taxpayer's part, each a total and five rates: 12 fields after the share.
tSekcja PrzychodySpolki(int ktora, int udzial) {
    const int spolki = udzial + 1;
    const int podatnika = udzial + 7;
    std::vector<tWiersz> wiersze{{"Ogółem", "Suma przychodów opodatkowanych według poszczególnych stawek.", {spolki, podatnika}}};
    for (tWiersz wiersz : WedlugStawek(spolki + 1, "w tym opodatkowane").Wiersze) {
        wiersz.Komorki.push_back(podatnika + static_cast<int>(wiersze.size()));
        wiersze.push_back(std::move(wiersz));
    }
    const QString czesc = QString("C.%1.1.").arg(ktora);
    return Sekcja(czesc + " PRZYCHODY ZE SPÓŁKI " + QString::number(ktora), {
        Tabela("Przychody", {{"Przychody spółki", {}, 1.3},
                             {"Przychody podatnika", QString("(b × udział z poz.%1)").arg(udzial), 1.3}}, std::move(wiersze)),
    }).OdZakladki(czesc);
}

tBlok PrzychodyZObuSpolek() {
    std::vector<tKolumna> kolumny;
    std::vector<tKomorka> kwoty;
    for (int pole = 59; const char* stawka : stawkiRyczaltu) {
        kolumny.push_back({QString("Według stawki ") + stawka, QString("(poz.%1 + poz.%2)").arg(pole - 31).arg(pole - 5)});
        kwoty.push_back(pole++);
    }
    return Tabela({}, std::move(kolumny), {{.Komorki = std::move(kwoty)}});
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
        .Strony = {
            Strona({
                Sekcja("A. DANE IDENTYFIKACYJNE PODATNIKA", {Osoba(3, {"A. DANE PODATNIKA", 1, 2})}).OdZakladki("A, B"),
                Sekcja("B. INFORMACJA O ZAŁĄCZNIKACH", {Liczba(6, "Liczba składanych załączników PIT-28/B")}),
                Sekcja("C. DZIAŁALNOŚĆ PROWADZONA W FORMIE SPÓŁKI CYWILNEJ"),
                DaneSpolki(1, 7, {"C.1. DANE SPÓŁKI 1", 0, 1}),
                PrzychodySpolki(1, 20),
            }),
            Strona({
                DaneSpolki(2, 33, {"C.2. DANE SPÓLKI 2", 0, 1}),
                PrzychodySpolki(2, 46),
                Sekcja("C.3. PRZYCHODY PODATNIKA Z OBU SPÓŁEK", {
                    PrzychodyZObuSpolek(),
                    Kwota(64, "Ogółem przychody podatnika", "Suma kwot z poz. od 59 do 63."),
                }).Objasniona("Kwoty z poz. od 59 do 63 wszystkich załączników należy zsumować w poz. od 25 do 29 zeznania PIT-28.")
                  .OdZakladki("C.3."),
                AdnotacjeUrzedu("D", 65),
            }),
        },
    };
}

// clang-format on
