/*
 * Describes the four pages of PIT/D as nested data: sections, tables, boxes and amounts with their
 * explanations. OpisPitD puts the pages in order, and small helpers build what occurs twice, such
 * as a person's data and the spouses' request. The explanations repeat limits and formulas that
 * obliczenia.cpp applies, so a change to a rate, a limit or a field number has to be made in both
 * places.
 */
#include "modules/pitd/opis.h"

#include "modules/runtime/opis/bloki.h"

using namespace opis;

// clang-format off

namespace {

// The person takes three numbers and the address the next nine: starting at 3 they are 3 to 5 and
// 6 to 14, starting at 15 they are 15 to 17 and 18 to 26. These ranges must match danePodatnika
// and daneMalzonka in the rules.
tSekcja Dane(const QString& tytul, int pierwsze, const tGrupaPol& grupa) {
    return Sekcja(tytul, {Osoba(pierwsze, grupa), Adres(pierwsze + 3, grupa)});
}

// The order of the choices in 27 matters, because the rules know them as boxes 1 and 2. With the
// first, the limit in 31 is calculated; with the second, the person enters it. Field 34 replaces
// 27 to 33, so 35 normally holds either 32 plus 33 or 34 alone. Field 36 is printed here although
// it is required because of an amount in 37, on the next page.
tSekcja BudynekNaWynajem() {
    return Sekcja("B.1. BUDOWA WŁASNEGO BUDYNKU WIELORODZINNEGO Z LOKALAMI NA WYNAJEM", {
        Wybor(27, "Liczba inwestycji", {"jedna", "więcej niż jedna"}),
        Wiersz({Rok(28, "Rok rozpoczęcia pierwszej inwestycji"), Liczba(29, "Liczba mieszkań na wynajem", 3),
                Procent(30, "Udział we współwłasności")}),
        Kwota(31, "Limit odliczeń",
              "Iloczyn 154 000 zł, liczby mieszkań z poz.29 i udziału z poz.30. Przy kilku inwestycjach - suma "
              "limitów obliczonych dla każdej z nich."),
        Kwota(32, "Wydatki poniesione w latach 1992-1999"),
        Kwota(33, "Wydatki poniesione w 2000 r., podlegające odliczeniu",
              "Nie więcej niż kwota z poz.31 pomniejszona o kwotę z poz.32."),
        Kwota(34, "Wydatki z lat 1992-1999, jeżeli w 2000 r. nie poniesiono wydatków",
              "W tym przypadku nie wypełnia się pozycji od 27 do 33."),
        Kwota(35, "Razem wydatki z lat 1992-2000", "Suma kwot z poz.32, 33 i 34."),
        Wiersz("Inwestycje rozpoczęte przed 1997 r.", "Należy wypełnić, jeżeli w części B.2 wykazano kwotę w poz.37.",
               {Rok(36, "Rok pierwszego odliczenia")}),
    });
}

// The sections A and B hold no fields. They print a common heading and carry the tab label for the
// sections below them.
tStrona StronaDanych() {
    return Strona({
        Sekcja("A. DANE IDENTYFIKACYJNE I ADRES ZAMIESZKANIA").OdZakladki("A."),
        Dane("A.1. DANE PODATNIKA", 3, {"A.1 DANE PODATNIKA", 1, 2}),
        Dane("A.2. DANE MAŁŻONKA", 15, {"A.2 DANE MAŁŻONKA", 0, 2}),
        Sekcja("B. WYDATKI MIESZKANIOWE ODLICZANE OD DOCHODU (PRZYCHODU)").OdZakladki("B.1."),
        BudynekNaWynajem(),
    });
}

// Field 38 is a part of 37, not an addition to it, so 42 leaves it out. The total in 41 is used
// twice: it joins the deduction from income through 42, and it lowers the limit for the deduction
// from tax in 66.
tSekcja WlasneCele() {
    return Sekcja("B.2. WYDATKI NA WŁASNE CELE MIESZKANIOWE", {
        Wiersz("Wydatki poniesione w latach 1992-1999", "Nie więcej niż 133 000 zł.",
               {Kwota(37, "Ogółem"), Kwota(38, "W tym z pożyczki")}),
        Wiersz("Wydatki poniesione w 2000 r.", "Na kontynuację inwestycji i na odsetki od pożyczki z zakładu pracy.",
               {Kwota(39, "Na inwestycję"), Kwota(40, "Na odsetki")}),
        Kwota(41, "Razem wydatki z 2000 r.",
              "Suma kwot z poz.39 i 40, nie więcej niż 154 000 zł pomniejszone o kwotę z poz.37."),
        Kwota(42, "Razem wydatki z lat 1992-2000", "Suma kwot z poz.37 i 41."),
    });
}

// Each row has to give two fields in the order of the columns, the building for rent first and own
// purposes second.
tBlok WedlugCelu(std::vector<tWiersz> wiersze) {
    return Tabela({}, {{"Budynek na wynajem"}, {"Własne cele"}}, std::move(wiersze));
}

/// The spouses' request to split the parts `ryczalt` and the next: 4 fields.
tSekcja WniosekMalzonkow(const QString& tytul, int ryczalt, int pierwsze) {
    // The markers are filled with the taxpayer's field, the spouse's field and the part they
    // share. For 57 and 55 the text says that 57 and 58 must add up to 55. The spouse's number is
    // always the next one, so a pair cannot be numbered apart.
    const auto udzialy = [](const QString& nazwa, int czesc, int podatnika) {
        return tWiersz{nazwa,
                       QString("Suma kwot z poz.%1 i %2 musi być równa kwocie z poz.%3.")
                           .arg(podatnika).arg(podatnika + 1).arg(czesc),
                       {podatnika, podatnika + 1}};
    };
    // The second row is derived from the first by adding 1 to the part and 2 to the shares. A
    // start of 97 and 99 therefore gives 99 and 100 for 97, then 101 and 102 for 98.
    return Sekcja(tytul, {
        Pary({udzialy("W zeznaniach PIT-28", ryczalt, pierwsze),
              udzialy("W zeznaniach PIT-36 lub PIT-37", ryczalt + 1, pierwsze + 2)}),
    }).Objasniona("Wypełniają małżonkowie składający osobne zeznania.");
}

// Spending paid from a loan is first taken out of the total and comes back as the loan is repaid.
// With 50 000 in 43, 10 000 in 44 and repayments of 4 000 in 50, field 51 is 44 000. If 30 000 was
// deducted earlier and 1 000 is carried over in 53, then 54 is 15 000, and 55 and 56 divide that
// amount.
tStrona StronaOdliczenOdDochodu() {
    return Strona({
        WlasneCele().OdZakladki("B.2-3."),
        Sekcja("B.3. WYDATKI Z CZĘŚCI B.1 I B.2", {Kwota(43, "Razem wydatki", "Suma kwot z poz.35 i 42.")}),
        Sekcja("B.4. WYDATKI SFINANSOWANE KREDYTEM LUB POŻYCZKĄ Z ZAKŁADU PRACY", {
            WedlugCelu({{"Wydatki poniesione w latach 1992 i 1993", "Odlicza się je dopiero w miarę spłaty.", {44, 45}}}),
        }).OdZakladki("B.4-6."),
        Sekcja("B.5. SPŁATA KREDYTU LUB POŻYCZKI Z ZAKŁADU PRACY", {
            WedlugCelu({{"Spłaty dokonane w latach 1992-1999", {}, {46, 47}}, {"Spłaty dokonane w 2000 r.", {}, {48, 49}}}),
            Kwota(50, "Razem spłaty", "Suma kwot z pozycji od 46 do 49."),
        }),
        Sekcja("B.6. ODLICZENIA W LATACH 1992-2000", {
            Kwota(51, "Kwota do odliczenia w latach 1992-2000",
                  "Od kwoty z poz.43 należy odjąć kwoty z poz.44 i 45, a następnie dodać kwotę z poz.50."),
            Kwota(52, "Kwota odliczona w latach 1992-1999"),
        }),
        Sekcja("B.7. ODLICZENIA NABYTE W LATACH UBIEGŁYCH", {
            Kwota(53, "Odliczenia, które nie znalazły pokrycia w dochodzie", "Nie ujęte w kwocie z poz.51."),
        }).OdZakladki("B.7-8."),
        Sekcja("B.8. ODLICZENIE OD DOCHODU (PRZYCHODU) W 2000 R.", {
            Kwota(54, "Kwota do odliczenia", "Od kwoty z poz.51 należy odjąć kwotę z poz.52 i dodać kwotę z poz.53."),
            Kwota(55, "Do odliczenia od przychodu w zeznaniu PIT-28", "Nie więcej niż kwota z poz.54."),
            Kwota(56, "Do odliczenia od dochodu w zeznaniu PIT-36 lub PIT-37",
                  "Od kwoty z poz.54 należy odjąć kwotę z poz.55."),
        }),
        WniosekMalzonkow("C. WNIOSEK O PODZIAŁ ODLICZENIA OD DOCHODU", 55, 57).OdZakladki("C."),
    });
}

// The letters b and c in the headings count the columns with the row label as a, so b is the limit
// already used and c the limit for 2000. An added column would shift them. JakWyzej marks a cell
// shared with the row above: rows 2 and 3 have their own spending in 69 and 71 but one deduction
// in 70, while row 4 shares the limit and has its own deduction in 73.
tSekcja WlasnePotrzeby() {
    // Field 150 is printed between 61 and 62 in spite of its number. Example for land: a price of
    // 100 gives 6 650 in 150, 1 000 used earlier leaves 5 650 in 63, and spending of 40 000, worth
    // 7 600 at 19%, is held to 5 650 in 65.
    return Sekcja("D.1. WYDATKI NA WŁASNE POTRZEBY MIESZKANIOWE", {
        Kwota(61, "Cena 1 m kw. gruntu", "Z dnia zakupu gruntu lub prawa jego wieczystego użytkowania."),
        Kwota(150, "Limit odliczeń z tytułu zakupu gruntu",
              "Pozycja pomocnicza: 19% iloczynu 350 m kw. i ceny z poz.61."),
        Tabela("Rodzaj wydatków",
               {{"Limit wykorzystany w latach 1992-1999"}, {"Limit na 2000 r.", "(poz.150 lub 66 minus b)"},
                {"Wydatki poniesione w 2000 r."}, {"Odliczenie", "(nie więcej niż c)"}}, {
            {"1. Zakup gruntu pod budowę budynku mieszkalnego",
             "Także odpłatne przeniesienie prawa wieczystego użytkowania. Odliczeniu podlega 19% wydatków.",
             {62, 63, 64, 65}},
            {"Wspólny limit odliczeń z wierszy od 2 do 4", "29 260 zł pomniejszone o 19% kwoty z poz.41.", {66}},
            {"2. Budowa, wkład do spółdzielni, zakup nowego budynku lub lokalu",
             "Odliczeniu podlega 19% sumy wydatków z wierszy 2 i 3.", {67, 68, 69, 70}},
            {"3. Nadbudowa, rozbudowa lub przebudowa na cele mieszkalne",
             "Także wykończenie lokalu w nowo wybudowanym budynku, do dnia zasiedlenia.",
             {JakWyzej(), JakWyzej(), 71, JakWyzej()}},
            {"4. Oszczędzanie w kasie mieszkaniowej",
             "Odliczeniu podlega 30% wpłat, nie więcej niż 9 240 zł.", {JakWyzej(), JakWyzej(), 72, 73}},
            {"5. RAZEM", "Suma kwot z wierszy od 1 do 4. Kwota z poz.77 nie może przekroczyć kwoty z poz.75.",
             {74, 75, 76, 77}},
        }),
    });
}

// Field 81 omits the savings in 72, although 76 includes them, so the spending compared with
// exempt revenue is that of rows 1 to 3. Part D.3 lowers the deduction by 10% of what such revenue
// paid for: 10 000 in 82 gives 1 000 in 83, which is taken off in 86 on the next page.
tStrona StronaUlg() {
    return Strona({
        Sekcja("D. WYDATKI MIESZKANIOWE ODLICZANE OD PODATKU").OdZakladki("D.1."),
        WlasnePotrzeby(),
        Sekcja("D.2. ODLICZENIA WYKORZYSTANE W LATACH 1992-2000", {
            Kwota(78, "Z tytułu wydatków z wiersza 1", "Suma kwot z poz.62 i 65."),
            Kwota(79, "Z tytułu wydatków z wierszy od 2 do 4",
                  "Suma kwot z poz.67, 70 i 73, nie więcej niż kwota z poz.66."),
        }).OdZakladki("D.2-3."),
        Sekcja("D.3. POMNIEJSZENIE Z TYTUŁU PRZYCHODÓW ZWOLNIONYCH OD PODATKU", {
            Kwota(80, "Przychody zwolnione od podatku",
                  "Ze sprzedaży nieruchomości i praw majątkowych, przeznaczone na cele mieszkaniowe."),
            Kwota(81, "Wydatki poniesione w 2000 r.", "Suma kwot z poz.64, 69 i 71."),
            Kwota(82, "Wydatki pokryte z przychodów zwolnionych",
                  "Część wydatków z poz.81 sfinansowana przychodami z poz.80."),
            Kwota(83, "Kwota pomniejszenia", "10% kwoty z poz.82."),
        }),
    });
}

// Three fields with one box each let the kinds of work be combined freely. The labels number the
// boxes 1 to 3, but the rules test box 1 of each field. Gas work marked alone gives no limit,
// which is why the text for 90 does not list it.
tSekcja Remont() {
    return Sekcja("D.6. WYDATKI NA REMONT I MODERNIZACJĘ", {
        Kratki(87, "Podatnik poniósł wydatki na remont i modernizację:", {"1. lokalu mieszkalnego"}),
        Kratki(88, "Podatnik poniósł wydatki na remont i modernizację:",
               {"2. budynku mieszkalnego lub dokonał wpłat na wyodrębniony fundusz wspólnoty mieszkaniowej"}),
        Kratki(89, "Wydatki obejmowały także remont i modernizację:",
               {"3. instalacji gazowej, urządzeń eksplozymetrycznych, urządzeń gazowych"}),
        Kwota(90, "Limit odliczeń",
              "Tylko kwadrat nr 1: 3 850 zł. Kwadrat nr 2, nr 1 i 2 albo nr 1 i 3: 4 620 zł. "
              "Kwadraty nr 2 i 3 albo wszystkie: 5 390 zł."),
        Kwota(91, "Wydatki poniesione w 2000 r."),
        Kwota(92, "Odliczenie",
              "19% kwoty z poz.91, nie więcej niż kwota z poz.90. Jeżeli wydatki są niższe niż 462 zł, należy wpisać 0."),
    });
}

// The steps in numbers: with 7 000 in 77, 1 000 in 83 and 5 000 in 84, field 85 is 1 000 and 86 is
// 5 000. Adding 1 900 for renovation from 92 and taking off 400 from 93 gives 6 500 in 94. With
// 500 carried over in 95 the total in 96 is 7 000, which 97 and 98 then divide between the kinds
// of return.
tStrona StronaOdliczenOdPodatku() {
    return Strona({
        Sekcja("D.4. POMNIEJSZENIE Z TYTUŁU DOCHODÓW ZWOLNIONYCH OD PODATKU", {
            Kwota(84, "Dochody zwolnione od podatku", "Przeznaczone na wydatki wykazane w części D.1."),
            Kwota(85, "Kwota pomniejszenia", "20% kwoty z poz.84."),
        }).OdZakladki("D.4-5."),
        Sekcja("D.5. ODLICZENIE Z TYTUŁU WYDATKÓW Z CZĘŚCI D.1", {
            Kwota(86, "Odliczenie za 2000 r.",
                  "Od kwoty z poz.77 należy odjąć kwoty z poz.83 i 85. Jeżeli różnica jest ujemna, należy wpisać 0."),
        }),
        Remont().OdZakladki("D.6."),
        Sekcja("D.7. WYDATKI SFINANSOWANE OSZCZĘDNOŚCIAMI Z KASY MIESZKANIOWEJ", {
            Kwota(93, "Kwota pomniejszenia", "Odliczenie przypadające na wydatki pokryte z oszczędności objętych już ulgą."),
            Kwota(94, "Odliczenie po pomniejszeniu", "Od sumy kwot z poz.86 i 92 należy odjąć kwotę z poz.93."),
        }).OdZakladki("D.7-9."),
        Sekcja("D.8. ODLICZENIA Z LAT UBIEGŁYCH", {
            Kwota(95, "Odliczenia, które nie znalazły pokrycia w podatku za 1999 r."),
        }),
        Sekcja("D.9. ODLICZENIE OD PODATKU W 2000 R.", {
            Kwota(96, "Kwota do odliczenia", "Suma kwot z poz.94 i 95."),
            Kwota(97, "Do odliczenia od ryczałtu w zeznaniu PIT-28", "Nie więcej niż kwota z poz.96."),
            Kwota(98, "Do odliczenia od podatku w zeznaniu PIT-36 lub PIT-37",
                  "Od kwoty z poz.96 należy odjąć kwotę z poz.97."),
        }),
        WniosekMalzonkow("E. WNIOSEK O PODZIAŁ ODLICZENIA OD PODATKU", 97, 99).OdZakladki("E."),
    });
}

} // namespace

// Both tax numbers stand in the heading as fields 1 and 2, so the first page starts at 3. The
// pages then hold 3 to 36, 37 to 60, 61 to 83 with 150, and 84 to 102. Moving a section to another
// page breaks this sequence and the tab labels that go with it.
tFormularz OpisPitD() {
    return {
        .Symbol = "PIT/D",
        .Wydanie = 9,
        .Naglowek = {
            .Identyfikatory = {
                Nip(1, "Numer Identyfikacji Podatkowej podatnika").Slownik("nip", {"NIP PODATNIKA", 1, 2}),
                Nip(2, "Numer Identyfikacji Podatkowej małżonka").Slownik("nip", {"NIP MAŁŻONKA", 0, 2}),
            },
            .Tytul = "INFORMACJA O ODLICZENIU\nWYDATKÓW MIESZKANIOWYCH W 2000 ROKU",
            .Informacje = {
                {"Załącznik do:", "Zeznań PIT-28, PIT-36 i PIT-37. Małżonkowie wypełniają jeden wspólny załącznik, "
                                  "także wtedy, gdy składają osobne zeznania."},
            },
        },
        .Strony = {StronaDanych(), StronaOdliczenOdDochodu(), StronaUlg(), StronaOdliczenOdPodatku()},
    };
}

// clang-format on
