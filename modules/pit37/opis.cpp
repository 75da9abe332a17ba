/*
 * Builds the description of the PIT-37 form as nested data: pages hold sections, and sections hold
 * amounts, paired fields and ready-made blocks. OpisPit37 is the entry point; it calls the three
 * page builders, and the last page gathers the sections for tax, deductions and settlement from
 * functions of their own. Nothing is calculated here. Field numbers link the parts, so a number in
 * a constructor call and the same number quoted in an explanation have to change together.
 */
#include "modules/pit37/opis.h"

#include "modules/runtime/opis/bloki.h"
#include "modules/runtime/opis/zeznanie.h"

using namespace opis;

// clang-format off

namespace {

// Given both to the first page and to the heading of the return, so the two agree on the spouse's
// field.
constexpr quint16 numerMalzonka = 2;

// The tab label names D and E together because section E opens the next page without a label of
// its own.
tStrona StronaDanych() {
    return PierwszaStronaZeznania({"C.1. DANE PODATNIKA", 1, 2}, {"C.2. DANE MAŁŻONKA", numerMalzonka, 2},
        Sekcja("D. INFORMACJE O ZAŁĄCZNIKACH", {
            Wiersz({Liczba(36, "Liczba załączników PIT/D", 1), Liczba(37, "Liczba załączników PIT/O", 1),
                    Liczba(38, "Liczba załączników NIP-1 lub NIP-3", 1)}),
            DolaczeniePitD(39, {"D. POZ.41", 0, 2}),
        }).OdZakladki("D, E."));
}

// Used once per spouse with the same rows, so the two tables differ by a fixed 27 numbers. The
// taxpayer's table starts at 44 and ends at 70, the spouse's starts at 71 and ends at 97; the
// explanations in G and J rely on this when they name 69 and 96, or 70 and 97.
tBlok Dochody(int pierwsze) {
    return TabelaDochodow(pierwsze, "Zaliczka pobrana przez płatnika", {
        {"Wynagrodzenia ze stosunku pracy"},
        {.Nazwa = "Emerytury - renty krajowe", .BezKosztow = true},
        {"Działalność wykonywana osobiście"},
        {"Prawa autorskie i inne prawa majątkowe"},
        {"Inne źródła, nie wymienione w wierszach od 1 do 4"},
    });
}

// In section G the paired fields give the taxpayer first and the spouse second, and from 104 on
// one amount serves both. Example: with 104 at 50 000, 100 and 101 at 40 000 together, and 102 and
// 103 at 5 000 together, 105 may be 35 000 at most, 106 carries 15 000 forward and 107 falls to 0.
tStrona StronaDochodow() {
    return Strona({
        Sekcja("E. INFORMACJA O SPOSOBIE OPŁACANIA PODATKU", {
            KratkiMalzonkow(42, "Działalność gospodarcza opodatkowana w formie karty podatkowej"),
            KratkiMalzonkow(43, "Ryczałt od przychodów ewidencjonowanych lub od przychodów osób duchownych"),
        }),
        Sekcja("F. DOCHODY I STRATY ZE ŹRÓDEŁ PRZYCHODÓW").OdZakladki("F1."),
        Sekcja("F.1. DOCHODY I STRATY PODATNIKA", {Dochody(44)}),
        Sekcja("F.2. DOCHODY I STRATY MAŁŻONKA", {Dochody(71)}).OdZakladki("F2."),
        Sekcja("G. ODLICZENIA OD DOCHODU", {
            Pary({
                {"Składki na ubezpieczenia społeczne",
                 "Odliczenie nie może przekroczyć kwoty z poz.69 (małżonek: z poz.96).", {98, 99}},
                {"Dochód po odliczeniu składek",
                 "Od kwoty z poz.69 należy odjąć kwotę z poz.98 (małżonek: od kwoty z poz.96 kwotę z poz.99).",
                 {100, 101}},
                {"Odliczenia wykazane w części B załącznika PIT/O",
                 "Kwota z poz.27 (małżonek: z poz.28) załącznika, nie więcej niż kwota z poz.100 (z poz.101).",
                 {102, 103}},
            }),
            Kwota(104, "Wydatki mieszkaniowe wykazane w załączniku PIT/D",
                  "Należy wpisać kwotę z poz.59 załącznika, a jeżeli jej nie wypełniono - z poz.56."),
            Kwota(105, "Wydatki mieszkaniowe do odliczenia w roku podatkowym",
                  "Kwota z poz.104, nie więcej niż suma kwot z poz.100 i 101 pomniejszona o kwoty z poz.102 i 103.")
                .ZPodpolami(PodzialWydatkowMieszkaniowych(105, 305)),
            Kwota(106, "Wydatki mieszkaniowe do odliczenia w latach następnych",
                  "Od kwoty z poz.104 należy odjąć kwotę z poz.105."),
            Kwota(107, "Dochód po odliczeniach", "Od sumy kwot z poz.100 i 101 należy odjąć kwoty z poz.102, 103 i 105."),
        }).OdZakladki("G."),
    });
}

// For a return with box 2 or 3 in field 6 the base is halved before rounding and the tax doubled
// afterwards: 60 000 in 107 gives a base of 30 000, and twice the tax on 30 000. Field 108 carries
// its rounding to full zlotys as an argument, apart from the text that describes it.
tSekcja ObliczeniePodatku() {
    return Sekcja("H. OBLICZENIE PODATKU", {
        Kwota(108, "Podstawa obliczenia podatku",
              "Kwota z poz.107, a jeżeli w poz.6 zaznaczono kwadrat nr 2 lub 3 - jej połowa. "
              "Po zaokrągleniu do pełnych złotych.", doZlotych),
        Kwota(109, "Obliczony podatek",
              "Według skali podatkowej, od podstawy z poz.108. Jeżeli w poz.6 zaznaczono kwadrat nr 2 lub 3, "
              "tak obliczony podatek należy pomnożyć przez 2."),
        Kwota(110, "Doliczenia do podatku"),
        Kwota(111, "Podatek", "Do kwoty z poz.109 należy dodać kwotę z poz.110."),
    });
}

// The caps build on each other, which keeps 116 from going below zero. With 3 000 in 111 and 2 800
// in 112 and 113, no more than 200 is left for 114 and 115. Housing relief comes last: 118 takes
// what 116 can bear and 119 keeps the rest for later years.
tSekcja OdliczeniaOdPodatku() {
    return Sekcja("I. ODLICZENIA OD PODATKU", {
        Pary({
            {"Składka na powszechne ubezpieczenie zdrowotne",
             "Suma kwot z poz.112 i 113 nie może przekroczyć kwoty z poz.111.", {112, 113}},
            {"Odliczenia wykazane w części C załącznika PIT/O",
             "Kwota z poz.46 (małżonek: z poz.47) załącznika. Suma kwot z poz.114 i 115 nie może przekroczyć kwoty "
             "z poz.111 pomniejszonej o kwoty z poz.112 i 113.", {114, 115}},
        }),
        Kwota(116, "Podatek po odliczeniach", "Od kwoty z poz.111 należy odjąć sumę kwot z poz.112, 113, 114 i 115."),
        Kwota(117, "Ulgi mieszkaniowe wykazane w załączniku PIT/D",
              "Należy wpisać kwotę z poz.101 załącznika, a jeżeli jej nie wypełniono - z poz.98."),
        Kwota(118, "Ulgi mieszkaniowe do odliczenia w roku podatkowym",
              "Kwota z poz.117, nie więcej niż kwota z poz.116."),
        Kwota(119, "Ulgi mieszkaniowe do odliczenia w latach następnych",
              "Od kwoty z poz.117 należy odjąć kwotę z poz.118."),
    });
}

// Fields 122 and 123 are the same difference taken both ways, so at most one of them is above
// zero. Tax due of 1 000 against advances of 1 200 gives 0 to pay and 200 overpaid.
tSekcja Zobowiazanie() {
    return Sekcja("J. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO", {
        Kwota(120, "Podatek należny",
              "Od kwoty z poz.116 należy odjąć kwotę z poz.118. Po zaokrągleniu do pełnych dziesiątek groszy.",
              doDziesieciuGroszy),
        Kwota(121, "Suma zaliczek pobranych przez płatników", "Suma kwot z poz.70 i 97."),
        Kwota(122, "PODATEK DO ZAPŁATY",
              "Od kwoty z poz.120 należy odjąć kwotę z poz.121. Jeżeli różnica jest liczbą ujemną, należy wpisać 0."),
        Kwota(123, "NADPŁATA",
              "Od kwoty z poz.121 należy odjąć kwotę z poz.120. Jeżeli różnica jest liczbą ujemną, należy wpisać 0."),
    });
}

// A tab label is put on the section where its group starts, so H also speaks for I, and J for K
// and L. A section moved to another place needs its label checked.
tStrona StronaPodatku() {
    return Strona({
        ObliczeniePodatku().OdZakladki("H, I."),
        OdliczeniaOdPodatku(),
        Zobowiazanie().OdZakladki("J, K, L."),
        Sekcja("K. ADRES DO KORESPONDENCJI", {AdresDoKorespondencji(124, {"K. ADRES ZAMIESZKANIA", 0, 2})})
            .Objasniona("Należy wypełnić, jeżeli jest inny niż adres podany w części C."),
        OswiadczenieIPodpisy("L", 125),
        AdnotacjeUrzedu("M", 128),
    });
}

} // namespace

// The pages are listed in printed order, and the field numbers rise from one page to the next.
tFormularz OpisPit37() {
    return {
        .Symbol = "PIT-37",
        .Wydanie = 1,
        .Naglowek = NaglowekZeznania(numerMalzonka,
            "Podatnicy, którzy uzyskali przychody za pośrednictwem płatników i nie prowadzili działalności "
            "gospodarczej opodatkowanej na zasadach ogólnych."),
        .Strony = {StronaDanych(), StronaDochodow(), StronaPodatku()},
    };
}

// clang-format on
