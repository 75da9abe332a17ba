/*
 * Describes the printed layout of PIT/M: the header, the person's data, the table of the
 * children's income and the part added to a parent's income. OpisPitM() puts the sections on a
 * single page in reading order. The field numbers given here are the ones the calculation rules
 * use, so a shift in one place must be repeated in the other.
 */
#include "modules/pitm/opis.h"

#include "modules/runtime/opis/bloki.h"
#include "modules/runtime/zeznanie/zalacznik_osoby.h"

using namespace opis;

// clang-format off

namespace {

tNaglowek Naglowek() {
    return {
        .Identyfikatory = {Nip(1).Slownik("nip", {"NIP", 1, 2})},
        .Tytul = "INFORMACJA O DOCHODACH MAŁOLETNICH DZIECI,\nPODLEGAJĄCYCH ŁĄCZNEMU OPODATKOWANIU\nZ DOCHODAMI RODZICÓW",
        .PrzedRokiem = "W ROKU PODATKOWYM",
        .Rok = Rok(2).Slownik("data_deklar", {"DATADEKLAR"}),
        .Informacje = {
            {"Podstawa prawna:", "Art.7 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych "
                                 "(Dz.U. z 2000 r. Nr 14, poz.176, z późn. zm.)."},
            {"", zalacznikDoPit36},
            {"", QString(bezWzgleduNaSposob) + " - składają odrębny załącznik PIT/M."},
        },
    };
}

// The table starts at field 6. Its first row has no costs and takes 6 to 8, the other three take
// five fields each, up to 23, and the totals take 24 to 27. An added or removed row would
// therefore move the numbers of everything after it.
tSekcja DochodyDzieci() {
    return Sekcja("B.1. DOCHODY I STRATY ZE ŹRÓDEŁ PRZYCHODÓW", {
        TabelaDochodow(6, "Należna zaliczka, w tym pobrana przez płatnika", {
            {.Nazwa = "Renty krajowe i zagraniczne", .BezKosztow = true},
            {"Najem lub dzierżawa"},
            {"Prawa majątkowe"},
            {"Inne źródła, nie wymienione w wierszach od 1 do 3"},
        }),
        Uwaga("Należy podać łączne kwoty wszystkich małoletnich dzieci. Nie wykazuje się dochodów z ich pracy, "
              "stypendiów ani dochodów z przedmiotów oddanych im do swobodnego użytku."),
    });
}

// The order of the two choices in field 28 matters: the first is box 1, which halves the amounts
// in the calculation, and the second is box 2, which leaves them whole. The note repeats the same
// rule for the reader.
tSekcja CzescRodzica() {
    return Sekcja("B.2. DOCHÓD DOLICZANY DO DOCHODU RODZICA", {
        Wybor(28, "Prawo pobierania pożytków z dochodu dzieci przysługuje",
              {"obojgu rodzicom", "tylko jednemu z rodziców"}),
        Uwaga("Jeżeli w poz.28 zaznaczono:\n"
              "- kwadrat nr 1, należy wpisać połowę kwoty z poz.26 i połowę kwoty z poz.27,\n"
              "- kwadrat nr 2, należy wpisać kwotę z poz.26 i kwotę z poz.27."),
        Kwota(29, "Kwota dochodu",
              "Kwotę z poz.29 należy przenieść do poz.134 lub poz.135 zeznania (odpowiednio podatnik lub małżonek)."),
        Kwota(30, "Kwota zaliczki",
              "Kwotę z poz.30 należy przenieść do poz.136 lub poz.137 zeznania (odpowiednio podatnik lub małżonek)"),
    });
}

} // namespace

tFormularz OpisPitM() {
    return {
        .Symbol = "PIT/M",
        .Wydanie = 1,
        .Naglowek = Naglowek(),
        .Strony = {Strona({
            Sekcja("A. DANE IDENTYFIKACYJNE", {Osoba(3, {"A. DANE IDENT.", 1, 2})}).OdZakladki("A"),
            Sekcja("B. DOCHODY MAŁOLETNICH DZIECI").OdZakladki("B.1."),
            DochodyDzieci(),
            CzescRodzica().OdZakladki("B.2."),
        })},
    };
}

// clang-format on
