/*
 * Builds the sections that two registration forms share, from the header to the signature. The
 * header, the purpose and the personal data have fixed numbers, while the later parts count on
 * from a first number given by the caller. The NIP, the personal data and the address take their
 * dictionary group from Skladajacy, so they refer to the same one.
 */
#include "modules/runtime/opis/zgloszenie.h"

#include "modules/runtime/opis/bloki.h"

namespace opis {

// clang-format off

namespace {

// The single source of the group key. A part that spelled it out differently would no longer share
// the group with the others.
tGrupaPol Skladajacy() {
    return {"DANE SKŁADAJĄCEGO", 1, 2};
}

} // namespace

tNaglowek NaglowekZgloszenia(const QString& czyje, const QString& skladajacy, const QString& miejsce) {
    // No Rok is given here; the boards add a year to their first row only where the header has
    // one.
    return {
        .Identyfikatory = {Nip(1, "Numer Identyfikacji Podatkowej składającego").Slownik("nip", Skladajacy())},
        .NumerDokumentu = 2,
        .Tytul = "ZGŁOSZENIE IDENTYFIKACYJNE / ZGŁOSZENIE AKTUALIZACYJNE\n" + czyje,
        .Informacje = {
            {"Podstawa prawna:", "Art.5 i art.9 ustawy z dnia 13 października 1995 r. o zasadach ewidencji i "
                                 "identyfikacji podatników i płatników (Dz.U. Nr 142, poz.702, z późn. zm.)."},
            {"Składający:", skladajacy},
            {"Termin składania:", "Zgodnie z art.6 (zgłoszenie identyfikacyjne) albo art.9 (zgłoszenie aktualizacyjne) "
                                  "ustawy."},
            {"Miejsce składania:", miejsce},
        },
    };
}

tSekcja CelZgloszenia() {
    // Position 7 and the note refer to position 6 by number, and square 2 is the second choice in
    // its list, so the choices have to keep their order. The tab named here also takes the
    // sections that follow without a tab of their own; DaneSkladajacego names none.
    return Sekcja("A. CEL I MIEJSCE ZŁOŻENIA ZGŁOSZENIA", {
        Wybor(4, "Cel złożenia formularza", {"zgłoszenie identyfikacyjne", "zgłoszenie aktualizacyjne"}),
        UrzadSkarbowy(5, "Urząd skarbowy, do którego adresowane jest zgłoszenie"),
        Wybor(6, "Zakres zmian", {"zmiana danych bez zmiany właściwego urzędu skarbowego",
                                  "zmiana danych i właściwego urzędu skarbowego"}),
        Tekst(7, "Poprzedni urząd skarbowy (wypełnić, jeżeli w poz.6 zaznaczono kwadrat nr 2)")
            .Slownik("urzadSkarb", {"-"}),
    }).Objasniona("Poz.6 i 7 wypełnia się tylko w zgłoszeniu aktualizacyjnym.").OdZakladki("A, B, B.1");
}

tSekcja DaneSkladajacego() {
    const tGrupaPol grupa = Skladajacy();
    // Surname, first name and date of birth are tied to the dictionary group; the other fields are
    // given no entry here.
    return Sekcja("B.1. DANE IDENTYFIKACYJNE", {
        Wiersz({Pesel(8), Tekst(9, "Nazwisko").Szer(2).Slownik("nazwisko", grupa)}),
        Wiersz({Tekst(10, "Pierwsze imię").Slownik("imie1", grupa), Tekst(11, "Drugie imię (jeżeli brak, wpisać kreskę)")}),
        Wiersz({Tekst(12, "Imię ojca"), Tekst(13, "Imię matki")}),
        Wiersz({Data(14, "Data urodzenia").Slownik("data_ur", grupa), Tekst(15, "Miejsce urodzenia"),
                Wybor(16, "Płeć", {"kobieta", "mężczyzna"})}),
        Wiersz({Tekst(17, "Nazwisko rodowe"), Tekst(18, "Obywatelstwo")}),
        Wiersz({Tekst(19, "Rodzaj dokumentu stwierdzającego tożsamość"), Tekst(20, "Seria i numer dokumentu")}),
    });
}

tSekcja DanePoprzednie(const QString& numer, int pierwsze) {
    // Takes six numbers: with pierwsze 21 the names are 21 and 22, the document 23 and 24, the NIP
    // 25 and its office 26. The note points to part B.1, whose title is set in DaneSkladajacego,
    // so the two have to change together.
    return Sekcja(numer + ". DANE POPRZEDNIE", {
        Wiersz({Tekst(pierwsze, "Poprzednie nazwisko"), Tekst(pierwsze + 1, "Poprzednie pierwsze imię")}),
        Wiersz({Tekst(pierwsze + 2, "Rodzaj poprzedniego dokumentu tożsamości"),
                Tekst(pierwsze + 3, "Seria i numer poprzedniego dokumentu")}),
        Wiersz({Nip(pierwsze + 4, "Poprzednio nadany NIP"),
                Tekst(pierwsze + 5, "Urząd skarbowy, który nadał ten numer").Szer(2)}),
    }).Objasniona("Należy wypełnić, jeżeli dane były kiedykolwiek inne niż podane w części B.1.");
}

tBlok AdresZamieszkania(int pierwsze) {
    return AdresZKrajem(pierwsze, Skladajacy());
}

tBlok RachunekBankowy(int pierwsze) {
    tBlok blok;
    // The numbers run on across both rows: pierwsze 40 gives the bank 40, the holder 41, the
    // account 42 and the closing box 43.
    blok.Wiersze = {
        {.Komorki = {Tekst(pierwsze, "Pełna nazwa banku (oddziału)"), Tekst(pierwsze + 1, "Posiadacz rachunku")}},
        {.Komorki = {Tekst(pierwsze + 2, "Pełny numer rachunku").Szer(3),
                     Kratki(pierwsze + 3, "Rezygnacja", {"rachunek zlikwidowany"})}},
    };
    return blok;
}

tSekcja OswiadczenieSkladajacego(const QString& litera, int pierwsze) {
    // The names come first, so the date is pierwsze + 2 and the one signature pierwsze + 3.
    return Sekcja(litera + ". OŚWIADCZENIE I PODPIS SKŁADAJĄCEGO LUB PEŁNOMOCNIKA", {
        Oswiadczenie(),
        Wiersz({Tekst(pierwsze, "Imię"), Tekst(pierwsze + 1, "Nazwisko")}),
        Wiersz({DataWypelnienia(pierwsze + 2), Podpis(pierwsze + 3, "Podpis składającego lub pełnomocnika")}),
    });
}

// clang-format on

} // namespace opis
