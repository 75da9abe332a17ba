/*
 * Describes the NIP-1 form as data: pages made of sections, sections made of rows, and numbered
 * fields within the rows. OpisNip1 calls the four page builders in order and puts their results
 * under one heading. The numbers run on from page to page, and a block such as AdresZKrajem is
 * given its first number and uses up the ones that follow. PIT-28 copies a taxpayer's data out of
 * this form by number, so a field moved here breaks the copy there.
 */
#include "modules/nip1/opis.h"

#include "modules/runtime/opis/bloki.h"
#include "modules/runtime/opis/zgloszenie.h"

using namespace opis;

// clang-format off

namespace {

// Takes two numbers, the given one and the next: Kontakt(37) is 37 and 38, which is why the
// address after it starts at 39.
tBlok Kontakt(int pierwsze) {
    return Wiersz({Tekst(pierwsze, "Telefon"), Tekst(pierwsze + 1, "Faks")});
}

// The block of previous data starts at 21 and has to end at 26, because the next page goes on from
// 27.
tStrona StronaOsoby() {
    return Strona({
        CelZgloszenia(),
        Sekcja("B. DANE SKŁADAJĄCEGO"),
        DaneSkladajacego(),
        DanePoprzednie("B.2", 21).OdZakladki("B.2, B.3"),
    });
}

// Fields 27 to 68. An address block takes ten numbers, so the one from 27 ends at 36 and the
// telephone gets 37. The correspondence address is written out field by field, with a post-office
// box number, and takes six, 49 to 54.
tStrona StronaDzialalnosci() {
    return Strona({
        Sekcja("B.3. ADRES MIEJSCA ZAMIESZKANIA", {AdresZamieszkania(27), Kontakt(37)}),
        Sekcja("B.4. ADRES MIEJSCA ZAMELDOWANIA", {AdresZKrajem(39)})
            .Objasniona("Należy wypełnić, jeżeli jest inny niż adres w części B.3.").OdZakladki("B.4, B.5"),
        Sekcja("B.5. ADRES DO KORESPONDENCJI", {
            Wiersz({Tekst(49, "Kraj"), Tekst(50, "Miejscowość").Szer(2), Tekst(51, "Ulica, nr domu, nr lokalu").Szer(3)}),
            Wiersz({Tekst(52, "Nr skrytki pocztowej"), KodPocztowy(53), Tekst(54, "Poczta").Szer(2)}),
        }).Objasniona("Należy wypełnić, jeżeli jest inny niż adres w części B.3."),
        Sekcja("C. DANE DOTYCZĄCE DZIAŁALNOŚCI GOSPODARCZEJ").OdZakladki("C, C.1, C.2, C.3, C.4"),
        Sekcja("C.1. NAZWA", {Tekst(55, "Nazwa pełna, pod którą jest prowadzona działalność").Linie(2)}),
        Sekcja("C.2. DATA ZWIĄZANA Z DZIAŁALNOŚCIĄ", {
            Wiersz({Wybor(56, "Rodzaj daty", {"rozpoczęcie", "wznowienie", "zakończenie"}).Szer(2), Data(57, "Data")}),
        }),
        Sekcja("C.3. RODZAJ DZIAŁALNOŚCI", {
            Wiersz({Regon(58), Tekst(59, "Rodzaj przeważającej działalności").Szer(1.5)}),
            Wiersz({Tekst(60, "Kod PKD"), Tekst(61, "Pozostałe rodzaje działalności").Szer(3),
                    Urzedowa(62, "Kod nadany przez urząd")}),
        }),
        Sekcja("C.4. WPIS DO EWIDENCJI I STATUS DZIAŁALNOŚCI", {
            Wiersz({Tekst(63, "Organ prowadzący ewidencję lub rejestr").Szer(2),
                    Tekst(64, "Nazwa ewidencji lub rejestru").Szer(2), Tekst(65, "Numer wpisu")}),
            Kratki(66, "Status szczególny", {"zakład pracy chronionej", "wolny zawód", "dział specjalny produkcji rolnej"}),
            Wiersz({Tekst(67, "Organ, który nadał status"), Tekst(68, "Numer decyzji")}),
        }),
    });
}

// Fields 69 to 102. A bank account takes four numbers, so the three that start at 69, 73 and 77
// end at 80. The note under C.6 refers to square 1 of field 82, the accounting office, so changing
// the order of those options would change what the note says.
tStrona StronaRachunkow() {
    return Strona({
        Sekcja("C.5. RACHUNKI BANKOWE", {
            Uwaga("Rachunek, na który mają być dokonywane zwroty podatku i nadpłat:"),
            RachunekBankowy(69),
            Uwaga("Pozostałe rachunki związane z działalnością (dalsze należy wykazać w załączniku NIP-B):"),
            RachunekBankowy(73),
            RachunekBankowy(77),
        }).OdZakladki("C.5"),
        Sekcja("C.6. DOKUMENTACJA RACHUNKOWA", {
            Wybor(81, "Rodzaj dokumentacji", {"księgi rachunkowe", "podatkowa księga przychodów i rozchodów",
                                              "inne ewidencje", "nie jest prowadzona"}).WKolumnach(2),
            Wybor(82, "Prowadzenie dokumentacji", {"przez biuro rachunkowe lub inny podmiot", "we własnym zakresie"}),
            Wiersz({Nip(83, "NIP podmiotu prowadzącego dokumentację"),
                    Tekst(84, "Nazwa podmiotu prowadzącego dokumentację").Szer(2)}),
            Uwaga("Adres miejsca przechowywania dokumentacji:"),
            AdresZKrajem(85),
            Kontakt(95),
        }).Objasniona("Poz.83 i 84 wypełnia się, jeżeli w poz.82 zaznaczono kwadrat nr 1.").OdZakladki("C.6"),
        Sekcja("C.7. KONCESJA LUB ZEZWOLENIE", {
            Wiersz({Tekst(97, "Rodzaj koncesji lub zezwolenia"), Tekst(98, "Organ wydający")}),
            Wiersz({Data(99, "Data wydania"), Tekst(100, "Numer koncesji lub zezwolenia")}),
            Wiersz({Tekst(101, "Przedmiot działalności"), Tekst(102, "Obszar działalności")}),
        }).Objasniona("Należy wypełnić, jeżeli działalność wymaga koncesji lub zezwolenia.").OdZakladki("C.7, C.8"),
    });
}

/// The field given and 12 more.
std::vector<tBlok> MiejsceDzialalnosci(const tKomorka& pierwsze) {
    const int adres = pierwsze.Numer + 1;
    // The address takes ten numbers. With 116 as the first field it gets 117 to 126, the telephone
    // 127 and the kind of place 128, so the next place can start at 129.
    const int telefon = adres + 10;
    return {pierwsze, AdresZKrajem(adres),
            Wiersz({Tekst(telefon, "Telefon"), Tekst(telefon + 1, "Określenie miejsca (np. sklep, warsztat, biuro)").Szer(2)})};
}

// A further place starts with the reason for reporting it, where the main place has its name; the
// 12 fields after that are laid out alike.
std::vector<tBlok> InneMiejsce(int pierwsze) {
    return MiejsceDzialalnosci(Wybor(pierwsze, "Powód zgłoszenia adresu",
        {"prowadzenie działalności pod tym adresem", "zakończenie działalności pod tym adresem"}));
}

// The three places start at 103, 116 and 129, 13 numbers apart, and the last ends at 141, just
// before the counts of annexes. The declaration has 145 to 148, and the office's part follows from
// 149.
tStrona StronaMiejsc() {
    return Strona({
        Sekcja("C.8. GŁÓWNE MIEJSCE PROWADZENIA DZIAŁALNOŚCI", MiejsceDzialalnosci(Tekst(103, "Nazwa zakładu"))),
        Sekcja("C.9. POZOSTAŁE MIEJSCA PROWADZENIA DZIAŁALNOŚCI", InneMiejsce(116))
            .Objasniona("Dalsze należy wykazać w załączniku NIP-C.").OdZakladki("C.9"),
        Sekcja("C.9.1. KOLEJNE MIEJSCE", InneMiejsce(129)),
        Sekcja("D. INFORMACJA O ZAŁĄCZNIKACH", {
            Wiersz({Liczba(142, "Liczba załączników NIP-B"), Liczba(143, "Liczba załączników NIP-C"),
                    Liczba(144, "Liczba innych dokumentów")}),
        }).OdZakladki("D, E"),
        OswiadczenieSkladajacego("E", 145),
        AdnotacjeUrzedu("F", 149),
    });
}

} // namespace

tFormularz OpisNip1() {
    // Designated initializers must keep the order in which tFormularz declares its members. The
    // pages stand in the order of their field numbers.
    return {
        .Symbol = "NIP-1",
        .Wydanie = 2,
        .Instrukcja = instrukcjaZgloszenia,
        .Naglowek = NaglowekZgloszenia("OSOBY FIZYCZNEJ PROWADZĄCEJ\nDZIAŁALNOŚĆ GOSPODARCZĄ",
            "Osoba fizyczna prowadząca samodzielnie działalność gospodarczą, która jest podatnikiem lub płatnikiem.",
            "Urząd skarbowy właściwy w sprawach podatku od towarów i usług, a dla osób, które nie są jego "
            "podatnikami - w sprawach podatku dochodowego."),
        .Strony = {StronaOsoby(), StronaDzialalnosci(), StronaRachunkow(), StronaMiejsc()},
    };
}

// clang-format on
