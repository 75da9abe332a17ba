/*
 * Lays out NIP-3 on two pages, with fields up to 77, using helpers that take a first number and
 * fill the ones after it. OpisNip3 joins the pages with the heading. The numbers are shared:
 * ObliczNip3 checks fields by them, zgloszenieNip3 points at the address from 31, and PIT-28
 * copies from here, so a shift has to be made in all these places.
 */
#include "modules/nip3/opis.h"

#include "modules/runtime/opis/bloki.h"
#include "modules/runtime/opis/zgloszenie.h"

using namespace opis;

// clang-format off

namespace {

// Two numbers a row: the rows at 21 and 23 end at 24, and the previous data start at 25.
tBlok Zmiana(int pierwsze) {
    return Wiersz({Tekst(pierwsze, "Numery pozycji, w których zmieniły się dane").Szer(2),
                   Data(pierwsze + 1, "Data zmiany")});
}

// Three numbers, 41 to 43 or 55 to 57. The label of the date is passed in, because one row dates
// the residence and the other the registered address.
tBlok KontaktIData(int pierwsze, const QString& data) {
    return Wiersz({Tekst(pierwsze, "Telefon"), Tekst(pierwsze + 1, "Faks"), Data(pierwsze + 2, data)});
}

tStrona StronaOsoby() {
    return Strona({
        CelZgloszenia(),
        Sekcja("B. DANE SKŁADAJĄCEGO"),
        DaneSkladajacego(),
        Sekcja("B.2. ZMIANY DANYCH", {Zmiana(21), Zmiana(23)})
            .Objasniona("Tylko w zgłoszeniu aktualizacyjnym; zmiany z różnych dni podaje się w osobnych wierszach.")
            .OdZakladki("B.2, B.3, B.4"),
        DanePoprzednie("B.3", 25),
    });
}

// The office fills these in, so they are Urzedowa fields throughout.
tSekcja Adnotacje() {
    return Sekcja("F. ADNOTACJE URZĘDU SKARBOWEGO", {
        Urzedowa(70, "Uwagi urzędu skarbowego").Linie(2),
        Wiersz({Urzedowa(71, "Identyfikator przyjmującego formularz"), Urzedowa(72, "Podpis przyjmującego formularz")}),
        Wiersz({Urzedowa(73, "Data rejestracji w systemie"), Urzedowa(74, "Identyfikator rejestrującego"),
                Urzedowa(75, "Podpis rejestrującego")}),
        Wiersz({Urzedowa(76, "Nadany Numer Identyfikacji Podatkowej"), Urzedowa(77, "Data wydania decyzji")}),
    });
}

// Fields 31 to 77. The second address has 45 to 54 and the account 58 to 61. The declaration from
// 64 ends at 67, which leaves 68 and 69 for the payer.
tStrona StronaAdresow() {
    return Strona({
        Sekcja("B.4. ADRES MIEJSCA ZAMIESZKANIA", {AdresZamieszkania(31), KontaktIData(41, "Data zamieszkania")}),
        Sekcja("B.5. ADRES MIEJSCA ZAMELDOWANIA", {
            Wybor(44, "Rodzaj zameldowania", {"na pobyt stały", "na pobyt czasowy"}),
            AdresZKrajem(45),
            KontaktIData(55, "Data zameldowania"),
        }).Objasniona("Należy wypełnić, jeżeli jest inny niż adres w części B.4.").OdZakladki("B.5, B.4, B.6"),
        Sekcja("B.6. RACHUNEK OSOBISTY", {RachunekBankowy(58)})
            .Objasniona("Rachunek, na który ma być zwracana nadpłata podatku."),
        Sekcja("C. INFORMACJA O ZAŁĄCZNIKACH", {
            Wiersz({Kratki(62, "Dołączone dokumenty", {"pełnomocnictwo", "postanowienie sądu"}),
                    Tekst(63, "Inne dokumenty")}),
        }).OdZakladki("C, D, E"),
        OswiadczenieSkladajacego("D", 64),
        Sekcja("E. DANE PŁATNIKA", {
            Wiersz({Nip(68, "Numer Identyfikacji Podatkowej płatnika"), Tekst(69, "Nazwa płatnika").Szer(2)}),
        }).Objasniona("Należy wypełnić, jeżeli zgłoszenie jest składane za pośrednictwem płatnika."),
        Adnotacje(),
    });
}

} // namespace

// Edition 2 goes with the name NIP-3(2) in the definition of the module.
tFormularz OpisNip3() {
    return {
        .Symbol = "NIP-3",
        .Wydanie = 2,
        .Instrukcja = instrukcjaZgloszenia,
        .Naglowek = NaglowekZgloszenia("OSOBY FIZYCZNEJ NIE PROWADZĄCEJ SAMODZIELNIE\nDZIAŁALNOŚCI GOSPODARCZEJ",
            "Osoba fizyczna, która jest podatnikiem i nie prowadzi samodzielnie działalności gospodarczej.",
            "Urząd skarbowy właściwy w sprawach podatku dochodowego od osób fizycznych."),
        .Strony = {StronaOsoby(), StronaAdresow()},
    };
}

// clang-format on
