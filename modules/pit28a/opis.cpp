/*
 * Describes the page of PIT-28/A as nested sections, rows and fields, returned as one value. The
 * field numbers are a contract with the rules: the amounts at the rates take 9 to 13 and their
 * total 14, so renumbering here means changing the rules and the definition as well.
 */
#include "modules/pit28a/opis.h"

#include "modules/runtime/opis/bloki.h"
#include "modules/runtime/opis/ryczalt.h"

using namespace opis;

// clang-format off

tFormularz OpisPit28A() {
    // Fields 6, 7 and 8 share this group, each under its own dictionary key.
    const tGrupaPol dzialalnosc{"B. DANE DZIAŁALNOŚCI", 1, 1};
    return {
        .Symbol = "PIT-28/A",
        .Wydanie = 7,
        .Naglowek = NaglowekZalacznikaPit28(
            "INFORMACJA O PRZYCHODACH PODATNIKA\nZ DZIAŁALNOŚCI PROWADZONEJ\nNA WŁASNE NAZWISKO",
            "Podatnicy, którzy prowadzą działalność na własne nazwisko; odrębnie dla każdej działalności."),
        .Strony = {Strona({
            Sekcja("A. DANE IDENTYFIKACYJNE PODATNIKA", {Osoba(3, {"A. DANE IDENT.YFI", 1, 2})}).OdZakladki("A, B."),
            Sekcja("B. DZIAŁALNOŚĆ PROWADZONA NA WŁASNE NAZWISKO"),
            Sekcja("B.1. DANE DZIAŁALNOŚCI", {
                Wiersz({Tekst(6, "Rodzaj działalności").Szer(3).Slownik("rodz_dzial", dzialalnosc),
                        Regon(7).Szer(2).Slownik("regon", dzialalnosc)}),
                Tekst(8, "Miejsce prowadzenia działalności").Slownik("miejsce_prow", dzialalnosc),
            }),
            Sekcja("B.2. PRZYCHODY", {
                WedlugStawek(9, "Przychody opodatkowane"),
                Kwota(14, "Ogółem przychody", "Suma kwot z poz. od 9 do 13."),
            }).Objasniona("Kwoty z poz.9-13 wszystkich załączników należy zsumować w poz.19-23 zeznania PIT-28."),
            AdnotacjeUrzedu("C", 15),
        })},
    };
}

// clang-format on
