/*
 * Lays out PIT-28 on four pages, with a hint at many amounts that says how to work them out.
 * OpisPit28 joins the header with the pages, which are built from section helpers. The hints put
 * into words the arithmetic that ObliczPit28 carries out, and nothing ties the two together but
 * the field numbers, so a changed rule needs its hint changed as well. Rounding to other than the
 * usual unit is set here, on the field.
 */
#include "modules/pit28/opis.h"

#include "modules/runtime/opis/bloki.h"
#include "modules/runtime/opis/ryczalt.h"

using namespace opis;

// clang-format off

namespace {

// The year in the header is field 4, the number that the rules and the module's definition use for
// it.
tNaglowek Naglowek() {
    return {
        .Identyfikatory = {NipPodatnikaRyczaltu()},
        .NumerDokumentu = 2,
        .Tytul = "ZEZNANIE O WYSOKOŚCI UZYSKANEGO PRZYCHODU,\nWYSOKOŚCI DOKONANYCH ODLICZEŃ I NALEŻNEGO\n"
                 "RYCZAŁTU OD PRZYCHODÓW EWIDENCJONOWANYCH",
        .PrzedRokiem = "ZA ROK PODATKOWY",
        .Rok = RokRyczaltu(4),
        .Informacje = {
            {"Podstawa prawna:", podstawaPrawnaRyczaltu},
            {"Składający:", "Osoby fizyczne, które prowadzą działalność gospodarczą na własne nazwisko lub w formie "
                            "spółki cywilnej i opłacają ryczałt od przychodów ewidencjonowanych."},
            {"Termin składania:", "Do dnia 31 stycznia roku następującego po roku podatkowym."},
            {"Miejsce składania:", "Urząd skarbowy właściwy według miejsca zamieszkania podatnika."},
        },
    };
}

// A row has five rates and a total, so the numbers grow by six from row to row. The row of shares
// has no total: a dark cell fills the last column and takes no number, so the shares end at 41 and
// the next page starts at 42.
tBlok TabelaPrzychodow() {
    return Tabela("Przychody", KolumnyStawek(), {
        {"1. Z działalności na własne nazwisko", "Sumy kwot z poz.9-13 załączników PIT-28/A.", {19, 20, 21, 22, 23, 24}},
        {"2. Z działalności w formie spółki cywilnej", "Sumy kwot z poz.59-63 załączników PIT-28/B.",
         {25, 26, 27, 28, 29, 30}},
        {"3. RAZEM", "Suma kwot z wierszy 1 i 2.", {31, 32, 33, 34, 35, 36}},
        {"4. Udział w przychodach ogółem", "Kwotę z wiersza 3 należy podzielić przez kwotę z poz.36 i pomnożyć przez 100.",
         {Procent(37), Procent(38), Procent(39), Procent(40), Procent(41), Ciemna()}},
    });
}

// Person and address take 6 to 8 and 9 to 18, which is why the table can start at 19. The rules
// treat 5 to 18 as the taxpayer's data.
tStrona StronaPrzychodow() {
    return Strona({
        Sekcja("A. MIEJSCE SKŁADANIA ZEZNANIA", {UrzadSkarbowy(5)}).OdZakladki("A, B"),
        Sekcja("B. DANE PODATNIKA"),
        Sekcja("B.1. DANE IDENTYFIKACYJNE", {Osoba(6, {"B.1. DANE IDENTYFIKACYJNE", 1, 2})}),
        Sekcja("B.2. ADRES ZAMIESZKANIA", {AdresZKrajem(9, {"B.2. ADRES ZAMIESZKANIA", 1, 2})}),
        Sekcja("C. PRZYCHODY PODATNIKA OBJĘTE RYCZAŁTEM", {TabelaPrzychodow()}).OdZakladki("C."),
    });
}

// The caps in the hints are those of the rules. Field 44 is limited by what 42 and 43 leave of the
// revenue, and 45 is limited again, because 42 and 43 alone may be more than 36.
tSekcja OdliczeniaOdPrzychodow() {
    return Sekcja("D.1. STRATY, SKŁADKI I ODLICZENIA WYKAZANE W ZAŁĄCZNIKU PIT/O", {
        Kwota(42, "Straty z lat ubiegłych"),
        Kwota(43, "Składki na ubezpieczenia społeczne"),
        Kwota(44, "Odliczenia, o których mowa w art.11 ustawy",
              "Kwota z poz.27 załącznika PIT/O, nie więcej niż kwota z poz.36 pomniejszona o kwoty z poz.42 i 43."),
        Kwota(45, "Razem odliczenia", "Suma kwot z poz.42, 43 i 44, nie więcej niż kwota z poz.36."),
        Kwota(46, "Przychód po odliczeniach", "Od kwoty z poz.36 należy odjąć kwotę z poz.45."),
    });
}

// The amount in 47 is split between 48 and 49: with 500 in 47 and 300 in 46, this year gets 300
// and 200 is left for later years.
tSekcja WydatkiMieszkaniowe() {
    return Sekcja("D.2. WYDATKI MIESZKANIOWE", {
        Kwota(47, "Wydatki mieszkaniowe wykazane w załączniku PIT/D",
              "Należy wpisać kwotę z poz.57 załącznika, a jeżeli jej nie wypełniono - z poz.55."),
        Kwota(48, "Wydatki mieszkaniowe do odliczenia w roku podatkowym", "Kwota z poz.47, nie więcej niż kwota z poz.46."),
        Kwota(49, "Wydatki mieszkaniowe do odliczenia w latach następnych", "Od kwoty z poz.47 należy odjąć kwotę z poz.48."),
    });
}

// The offsets are those the rules pass to OdliczeniaWStawce: 51 refers to 37 and 31, 55 to 41 and
// 35.
QString JakPodzielicOdliczenia(int pole) {
    return QString("Kwotę z poz.50 należy pomnożyć przez udział z poz.%1. Nie więcej niż kwota z poz.%2.")
        .arg(pole - 14).arg(pole - 20);
}

// For 56 the hint names 31 and 51, for 60 it names 35 and 55.
QString JakUstalicPodstawe(int pole) {
    return QString("Od kwoty z poz.%1 należy odjąć kwotę z poz.%2.").arg(pole - 25).arg(pole - 5);
}

QString JakObliczycRyczalt(int pole) {
    // The column of the rate, counted from 0: 62 gives 0 and 66 gives 4. The base is six numbers
    // back, so 62 refers to 56.
    const int stawka = pole - 62;
    // The reduced rate has no figure to print, so the hint points to the tax office's decision
    // instead.
    const QString przez = stawka == stawkaObnizona ? "stawkę z decyzji urzędu skarbowego" : stawkiRyczaltu.at(stawka);
    return QString("Kwotę z poz.%1 należy pomnożyć przez ").arg(pole - 6) + przez + '.';
}

// WedlugStawek places one field for each of the five rates and gets the hint from the function
// passed in, by field number. It takes 51 to 55 and 56 to 60, so 61 is free for the total. The
// rules subtract without rounding, and doZlotych on these fields sets the full zloty.
tStrona StronaOdliczen() {
    return Strona({
        Sekcja("D. ODLICZENIA OD PRZYCHODÓW").OdZakladki("D."),
        OdliczeniaOdPrzychodow(),
        WydatkiMieszkaniowe(),
        Sekcja("D.3. ODLICZENIA OGÓŁEM", {Kwota(50, "Ogółem odliczenia od przychodów", "Suma kwot z poz.45 i 48.")}),
        Sekcja("E. PODZIAŁ ODLICZEŃ MIĘDZY STAWKI RYCZAŁTU", {
            WedlugStawek(51, "Odliczenia od przychodów opodatkowanych", JakPodzielicOdliczenia),
        }).OdZakladki("E, F."),
        Sekcja("F. PODSTAWA OPODATKOWANIA", {
            WedlugStawek(56, "Przychody po odliczeniach opodatkowane", JakUstalicPodstawe, doZlotych),
            Kwota(61, "Ogółem przychody po odliczeniach", "Suma kwot z poz. od 56 do 60.", doZlotych),
        }).Objasniona("Po zaokrągleniu do pełnych złotych."),
    });
}

// Subtracts one deduction after another, so the limit of a later one is what the earlier ones
// leave. The note that 72 to 82 may be left blank agrees with the rules, which then take 83 from
// 71. The caller adds the tab.
tSekcja OdliczeniaOdRyczaltu() {
    return Sekcja("H. ODLICZENIA OD RYCZAŁTU", {
        Kwota(70, "Składka na powszechne ubezpieczenie zdrowotne", "Odliczenie nie może przekroczyć kwoty z poz.69."),
        Kwota(71, "Ryczałt po odliczeniu składki", "Od kwoty z poz.69 należy odjąć kwotę z poz.70."),
        Kwota(72, "Odliczenia wykazane w części C załącznika PIT/O",
              "Kwota z poz.46 załącznika, nie więcej niż kwota z poz.71."),
        Kwota(73, "Ryczałt po odliczeniach z załącznika PIT/O", "Od kwoty z poz.71 należy odjąć kwotę z poz.72."),
        Kwota(74, "Ulga inwestycyjna", "Odliczenie nie może przekroczyć kwoty z poz.73."),
        Kwota(75, "Ryczałt po odliczeniu ulgi inwestycyjnej", "Od kwoty z poz.73 należy odjąć kwotę z poz.74."),
        Kwota(76, "Ulgi mieszkaniowe wykazane w załączniku PIT/D",
              "Należy wpisać kwotę z poz.99 załącznika, a jeżeli jej nie wypełniono - z poz.97."),
        Kwota(77, "Ulgi mieszkaniowe do odliczenia w roku podatkowym", "Kwota z poz.76, nie więcej niż kwota z poz.75."),
        Kwota(78, "Ulgi mieszkaniowe do odliczenia w latach następnych", "Od kwoty z poz.76 należy odjąć kwotę z poz.77."),
        Kwota(79, "Ryczałt po odliczeniu ulg mieszkaniowych", "Od kwoty z poz.75 należy odjąć kwotę z poz.77."),
        Kwota(80, "Odliczenia inwestycyjne z roku podatkowego", "Odliczenie nie może przekroczyć kwoty z poz.79."),
        Kwota(81, "Odliczenia inwestycyjne z lat ubiegłych",
              "Odliczenie nie może przekroczyć kwoty z poz.79 pomniejszonej o kwotę z poz.80."),
        Kwota(82, "Ryczałt po odliczeniach", "Od kwoty z poz.79 należy odjąć sumę kwot z poz.80 i 81."),
    }).Objasniona("Podatnik, który odlicza tylko składkę, może nie wypełniać poz. od 72 do 82.");
}

// Fields 62 to 83. The rates take 62 to 66; 68 is typed, and 69 adds it to the total. The hint at
// 83 describes the choice that the rules make with ZCzesciaPomocnicza.
tStrona StronaRyczaltu() {
    return Strona({
        Sekcja("G. OBLICZENIE RYCZAŁTU", {
            WedlugStawek(62, "Ryczałt", JakObliczycRyczalt),
            Kwota(67, "Ogółem ryczałt", "Suma kwot z poz. od 62 do 66."),
            Kwota(68, "Doliczenia do ryczałtu"),
            Kwota(69, "Ryczałt po doliczeniach", "Do kwoty z poz.67 należy dodać kwotę z poz.68."),
        }).OdZakladki("G."),
        OdliczeniaOdRyczaltu().OdZakladki("H."),
        Sekcja("I. RYCZAŁT NALEŻNY", {
            Kwota(83, "Ryczałt należny za rok podatkowy",
                  "Kwota z poz.82, a jeżeli jej nie wypełniono - z poz.71. Po zaokrągleniu do pełnych dziesiątek groszy.",
                  doDziesieciuGroszy),
        }).OdZakladki("I, J,"),
    });
}

// Payment due and overpayment are the same difference taken both ways: with 500 in 83 and 620 in
// 87, field 88 is 0 and 89 is 120.
tSekcja Zobowiazanie() {
    return Sekcja("J. OBLICZENIE KWOTY DO ZAPŁATY LUB NADPŁATY", {
        Kwota(84, "Ryczałt za miesiące od stycznia do listopada", "Suma kwot ryczałtu za te miesiące roku podatkowego."),
        Kwota(85, "Zaliczka pobrana przez bank prowadzący kasę mieszkaniową",
              "W związku z wycofaniem oszczędności z rachunku oszczędnościowo-kredytowego."),
        Kwota(86, "Inne zaliczki pobrane przez bank prowadzący kasę mieszkaniową", "Nie wykazane w poz.85."),
        Kwota(87, "Razem ryczałt i zaliczki", "Suma kwot z poz.84, 85 i 86."),
        Kwota(88, "KWOTA DO ZAPŁATY",
              "Od kwoty z poz.83 należy odjąć kwotę z poz.87. Jeżeli różnica jest liczbą ujemną, należy wpisać 0."),
        Kwota(89, "NADPŁATA",
              "Od kwoty z poz.87 należy odjąć kwotę z poz.83. Jeżeli różnica jest liczbą ujemną, należy wpisać 0."),
    });
}

tStrona StronaRozliczenia() {
    // The empty hint has to be passed so that the rounding can follow it; the five months share
    // both.
    const auto miesiac = [](int pole, const char* nazwa) { return Kwota(pole, nazwa, {}, doDziesieciuGroszy); };
    // One group for the first name and the surname, so both dictionary fields refer to the same
    // thing.
    const tGrupaPol oswiadczenie{"OSWIADCZENIE", 1, 2};
    // The counts in 95 to 98 are filled or checked by the rules. Field 102 is where the rules end
    // the taxpayer's fields, just before the office's part from 103.
    return Strona({
        Zobowiazanie(),
        Sekcja("K. RYCZAŁT ZA MIESIĄCE OD LIPCA DO LISTOPADA", {
            Wiersz({miesiac(90, "Lipiec"), miesiac(91, "Sierpień"), miesiac(92, "Wrzesień"), miesiac(93, "Październik"),
                    miesiac(94, "Listopad")}),
        }).Objasniona("Po zaokrągleniu do pełnych dziesiątek groszy.").OdZakladki("K, L, M, N."),
        Sekcja("L. INFORMACJE O ZAŁĄCZNIKACH", {
            Wiersz({Liczba(95, "Liczba załączników PIT-28/A"), Liczba(96, "Liczba załączników PIT-28/B"),
                    Liczba(97, "Liczba załączników PIT/O", 1), Liczba(98, "Liczba załączników PIT/D", 1)}),
        }),
        Sekcja("M. OŚWIADCZENIE I PODPIS PODATNIKA", {
            Oswiadczenie(),
            Wiersz({Tekst(99, "Imię").Slownik("imie1", oswiadczenie), Tekst(100, "Nazwisko").Slownik("nazwisko", oswiadczenie)}),
            Wiersz({DataWypelnienia(101), Podpis(102, "Podpis podatnika")}),
        }),
        AdnotacjeUrzedu("N", 103),
    });
}

} // namespace

// The four pages match the four paper offsets in the definition of the module, so a page added
// here needs its entries there.
tFormularz OpisPit28() {
    return {
        .Symbol = "PIT-28",
        .Wydanie = 7,
        .Naglowek = Naglowek(),
        .Strony = {StronaPrzychodow(), StronaOdliczen(), StronaRyczaltu(), StronaRozliczenia()},
    };
}

// clang-format on
