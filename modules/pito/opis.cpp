/*
 * Describes the two printed pages of the form as data: the number, texts and sub-fields of its
 * positions. OpisPitO puts the whole together; it calls a function for each page, and those call
 * the builders of sections, rows and cells, which hand their parts upwards by value. Nothing is
 * calculated here: sums and limits stand in the texts only as words for the user. Position numbers
 * tie this description to the module's rules and recur inside the texts, so both must be changed
 * together.
 */
#include "modules/pito/opis.h"

#include "modules/pito/obliczenia.h"
#include "modules/runtime/opis/bloki.h"

using namespace opis;

// clang-format off

namespace {

// Takes three sub-field numbers in a row from pierwsze on, so two positions need starts at least
// three apart: 10 with 101 uses 101 to 103, and 11 with 104 uses 104 to 106.
tKomorka Darowizny(int pozycja, int pierwsze) {
    // The last entry bears the position's own number and so stands for the total; a, b and c keep
    // apart the gifts with a 15% limit, with a 10% limit and with none.
    return Kwota(pozycja).ZPodpolami({
        Podpole(pierwsze, pozycja, "a", "1.Darowizny na cele naukowe, oświatowe, kulturalne ... \n"
                                        "    (nie przekraczające 15% dochodu)"),
        Podpole(pierwsze + 1, pozycja, "b", "1.Darowizny na cele kultu religijnego i na dział.charytatywno-opiekuńczą, \n"
                                            "    ochrony środowiska ... (nie przekraczające 10% dochodu)"),
        Podpole(pierwsze + 2, pozycja, "c", "1.Darowizny bez limitu od dochodu na dział.charytatywno-opiekuńczą Kościołów.\n"
                                            "    (wg.pisma Min.Fin. z 12 sierpnia 1998 roku nr PB 5/HM-01823-7504/97)"),
        Podpole(pozycja, pozycja, "", "1.Darowizny razem (limitowane nie mogą przekroczyć 15% dochodu)"),
    });
}

/// The taxpayer's and the spouse's deduction, each with its whole expense.
std::vector<tKomorka> Odliczenia(int podatnika, const QString& opisWydatku, const QString& opisOdliczenia) {
    // For podatnika = 33 this gives position 33 with sub-fields 133 and 33, then position 34 with
    // 134 and 34. JestPelnymWydatkiem recognises such a whole expense only within its ranges, so a
    // new pair of positions has to be checked against them.
    const auto odliczenie = [&](int pozycja) {
        return Kwota(pozycja).ZPodpolami({Podpole(PelnyWydatek(pozycja), pozycja, "a", opisWydatku),
                                          Podpole(pozycja, pozycja, "", opisOdliczenia)});
    };
    // The spouse's position is taken to be the next number, so the two must stay neighbours.
    return {odliczenie(podatnika), odliczenie(podatnika + 1)};
}

// Has two whole expenses instead of one, since either the student or the parents may fill it in:
// position 44 gets 144 from PelnyWydatek and 184 from the caller. The second number is passed in
// because adding 100 yields just one number per position. JestPelnymWydatkiem covers 144 and 145
// but not 184 and 185.
tKomorka SzkolyWyzsze(int pozycja, int wydatekRodzica) {
    const QString wydatki = "6.Wydatki (wpisz całą kwotę) na odpłatne kształcenie w szkołach wyższych ...\n";
    return Kwota(pozycja).ZPodpolami({
        Podpole(PelnyWydatek(pozycja), pozycja, "a", wydatki + "To pole wypełniają STUDENCI do 35 roku życia."),
        Podpole(wydatekRodzica, pozycja, "b", wydatki + "To pole wypełniają RODZICE studenta do 25 roku życia."),
        Podpole(pozycja, pozycja, "", "6.Wydatki na odpłatne kształcenie w szkołach wyższych ... \n"
                                      "    (19% kwoty nie więcej niż 670 zł na studenta lub oboje rodziców.)"),
    });
}

// In the pairs the taxpayer's cell comes first and the spouse's second: 10 and 11, 12 and 13, up
// to 22 and 23. The text in position 24 takes one number, so row 8 goes on with 25 and 26 and the
// taxpayer's numbers turn from even to odd. Only the gifts need sub-fields; for the other rows
// plain numbers are enough.
tSekcja RodzajeOdliczenOdDochodu() {
    return Sekcja("B.1. RODZAJE ODLICZEŃ", {
        Pary({
            {"1. Darowizny",
             "Na cele naukowe, oświatowe i kulturalne - do 15% dochodu (przychodu); na cele kultu religijnego, "
             "działalność charytatywno-opiekuńczą i ochronę środowiska - do 10%; łącznie do 15%. "
             "Darowizny na kościelną działalność charytatywno-opiekuńczą - bez limitu.",
             {Darowizny(10, 101), Darowizny(11, 104)}},
            {"2. Składki na rzecz organizacji", "Do których przynależność podatnika jest obowiązkowa.", {12, 13}},
            {"3. Renty i inne trwałe ciężary",
             "Oparte na tytule prawnym, nie stanowiące kosztów uzyskania przychodów.", {14, 15}},
            {"4. Wydatki na cele rehabilitacyjne",
             "Poniesione przez osobę niepełnosprawną lub podatnika, na którego utrzymaniu jest taka osoba.", {16, 17}},
            {"5. Zwrot nienależnie pobranych świadczeń",
             "Które uprzednio zwiększyły dochód, jeżeli zwrotu nie potrącił płatnik.", {18, 19}},
            {"6. Alimenty", "Z wyjątkiem alimentów na rzecz dzieci, w wysokości ustalonej w wyroku.", {20, 21}},
            {"7. Odliczenia nabyte w latach ubiegłych",
             "Z wyjątkiem wydatków mieszkaniowych, które wykazuje się w załączniku PIT/D.", {22, 23}},
        }),
        Wiersz({Tekst(24, "Rodzaj odliczenia wykazanego w wierszu 8")}),
        Wiersz("8. Inne odliczenia", "Nie wymienione w wierszach od 1 do 7. Ich rodzaj należy podać w poz.24.", {25, 26}),
    });
}

// Osoba is given only the first number of a person: starting at 4 and 7 leaves 4 to 6 and 7 to 9,
// as section B.1 begins with 10. By its text, position 27 is the taxpayer's sum of 10, 12, 14, 16,
// 18, 20, 22 and 25, and 28 is the spouse's.
tStrona StronaOdliczenOdDochodu() {
    return Strona({
        Sekcja("A. DANE IDENTYFIKACYJNE").OdZakladki("A, B"),
        Sekcja("A.1. DANE PODATNIKA", {Osoba(4, {"A.1. DANE POD.", 1, 2})}),
        Sekcja("A.2. DANE MAŁŻONKA", {Osoba(7, {"A.2. DANE MAŁ.", 0, 2})})
            .Objasniona("Należy wypełnić, jeżeli małżonkowie składają wspólne zeznanie."),
        Sekcja("B. ODLICZENIA OD DOCHODU (PRZYCHODU)").OdZakladki("B1, B2."),
        RodzajeOdliczenOdDochodu(),
        Sekcja("B.2. ODLICZENIA OD DOCHODU (PRZYCHODU) - RAZEM", {
            Wiersz("Razem odliczenia z części B.1",
                   "Suma kwot z wierszy od 1 do 8.\nNależy ją przenieść do zeznania: PIT-28 poz.44, "
                   "PIT-36 poz.146 i 147, PIT-37 poz.102 i 103.", {27, 28}),
        }),
    });
}

// The limits stand both in a row's explanation and in the text of its sub-field, so a changed
// amount has to be replaced in both; for row 6 the second place is SzkolyWyzsze. By the rule
// stated in row 2, an expense of 1000 gives 190, while 3000 would give 570 and is held to 381,90.
tSekcja Wydatki() {
    // The limit of row 3 is shared by the couple: with 2 children in position 37, positions 38 and
    // 39 together may reach 1964,16. Position 37 is a count and not an amount, so it has no whole
    // expense, and 137 is missing from JestPelnymWydatkiem.
    return Sekcja("C.2. WYDATKI ODLICZANE OD PODATKU", {
        Pary({
            {"1. Dojazd dzieci do szkół",
             "Przejazdy dzieci własnych i przysposobionych do podstawowych, zawodowych i średnich szkół publicznych "
             "i niepublicznych, położonych poza miejscowością stałego zamieszkania. Odliczeniu podlega 19% wydatków.",
             Odliczenia(33, "1.Wydatki (wpisz całą kwotę) na dojazd dzieci ... \n"
                            "     szkół publicznych i niepublicznych ... położonych poza miejsc.\n"
                            "     stałego zamieszkania",
                        "1.Wydatki na dojazd dzieci ... (19% kwoty)")},
            {"2. Przyrządy i pomoce naukowe",
             "Także programy komputerowe i wydawnictwa fachowe związane z wykonywaną pracą. Odliczeniu podlega 19% "
             "wydatków, nie więcej niż 381,90 zł na osobę. Nie wypełniają składający PIT-28.",
             Odliczenia(35, "2.Wydatki (wpisz całą kwotę) na zakup przyrządów i pomocy naukowych, \n"
                            "     programów komp., oraz wydawnictw fachowych \n"
                            "     związanych z wyk.pracą",
                        "2.Wydatki na zakup przyrządów i pomocy naukowych,  ... \n"
                        "    (19% kwoty nie więcej niż 381,90 zł)")},
        }),
        Wiersz("Dzieci kształcone odpłatnie", "Należy podać, jeżeli wypełniono wiersz 3.", {Liczba(37, "Liczba dzieci")}),
        Wiersz("3. Odpłatne kształcenie dzieci",
               "W podstawowych, zawodowych i średnich szkołach niepublicznych. Odliczeniu podlega 19% wydatków. "
               "Suma kwot z poz.38 i 39 nie może przekroczyć iloczynu 982,08 zł i liczby dzieci z poz.37.",
               Odliczenia(38, "3.Wydatki (wpisz całą kwotę) na odpłatne kształcenie dzieci ... \n"
                              "     w podstawowych, zawodowych i średnich szkołach niepublicznych ...",
                          "3.Wydatki na odpłatne kształcenie dzieci ... \n"
                          "    (19% kwoty nie więcej niż 982,08 zł na dziecko)")),
        Wiersz("4. Odpłatne świadczenia zdrowotne",
               "Udzielone przez zakłady opieki zdrowotnej oraz osoby wykonujące zawody medyczne. "
               "Odliczeniu podlega 19% wydatków, nie więcej niż 327,36 zł na osobę.",
               Odliczenia(40, "4.Wydatki (wpisz całą kwotę) na odpłatne świadczenia zdrowotne",
                          "4.Wydatki na odpłatne świadczenia zdrowotne \n"
                          "    (19% kwoty nie więcej niż 327,36 zł)")),
        Wiersz("5. Odpłatne dokształcanie i doskonalenie zawodowe",
               "Odliczeniu podlega 19% wydatków, nie więcej niż 381,90 zł na osobę.",
               Odliczenia(42, "5.Wydatki (wpisz całą kwotę) na odpłatne dokształcanie i doskonalenie zawodowe podatnika",
                          "5.Wydatki na odpłatne dokształcanie i doskonalenie zawodowe podatnika\n"
                          "    (19% kwoty nie więcej niż 381,90 zł)")),
        Wiersz("6. Odpłatne kształcenie w szkołach wyższych",
               "Odlicza student do 35 roku życia albo rodzice studenta do 25 roku życia. Odliczeniu podlega 19% "
               "wydatków. Suma kwot z poz.44 i 45 nie może przekroczyć 670 zł.",
               {SzkolyWyzsze(44, 184), SzkolyWyzsze(45, 185)}),
    }).Objasniona("Odliczenia oblicza się od pełnych kwot poniesionych wydatków.");
}

// The rows have an empty list of cells, so they take up no position numbers and can be reordered
// without renumbering the form. The positions named in the texts, such as poz.6, are those of the
// returns.
tSekcja Objasnienia() {
    return Sekcja("OBJAŚNIENIA", {
        Wiersz("Dowody poniesienia wydatków",
               "Wysokość odliczeń ustala się na podstawie dokumentów stwierdzających poniesienie wydatków: faktur, "
               "rachunków, dowodów wpłaty, biletów imiennych. Dokumentów tych nie dołącza się do zeznania. Należy je "
               "przechowywać przez 5 lat, licząc od końca roku, w którym upłynął termin płatności podatku.", {}),
        Wiersz("Wydatki, które nie podlegają odliczeniu",
               "Nie odlicza się wydatków zaliczonych do kosztów uzyskania przychodów, zwróconych podatnikowi "
               "w jakiejkolwiek formie ani odliczonych już w innym zeznaniu za ten sam rok.", {}),
        Wiersz("Odliczenia małżonka",
               "Kolumnę „Małżonek” wypełnia się tylko wtedy, gdy w poz.6 zeznania PIT-36 lub PIT-37 zaznaczono "
               "kwadrat nr 2. Składający PIT-28 wypełniają wyłącznie kolumnę „Podatnik”.", {}),
        Wiersz("Granice odliczeń",
               "Odliczenia z części B nie mogą przekroczyć dochodu (przychodu) pomniejszonego o składki na "
               "ubezpieczenia społeczne, a odliczenia z części C - podatku pomniejszonego o składki na powszechne "
               "ubezpieczenie zdrowotne. Ograniczenia te uwzględnia się w zeznaniu.", {}),
    });
}

// Wydatki returns its section without a tab, which is added here. The sum in position 46 leaves
// out 37, the number of children. That single position also turns the taxpayer's numbers from odd
// to even: 29, 31, 33 and 35, then 38, 40, 42 and 44.
tStrona StronaOdliczenOdPodatku() {
    return Strona({
        Sekcja("C. ODLICZENIA OD PODATKU").OdZakladki("C, C.1."),
        Sekcja("C.1. ULGI W PODATKU", {
            Pary({
                {"1. Ulga za wyszkolenie uczniów",
                 "W wysokości przyznanej decyzją urzędu skarbowego, łącznie z kwotą nie odliczoną w latach ubiegłych.",
                 {29, 30}},
                {"2. Inne ulgi",
                 "Przysługujące na podstawie odrębnych przepisów, z wyjątkiem ulg mieszkaniowych, które wykazuje się "
                 "w załączniku PIT/D.", {31, 32}},
            }),
        }),
        Wydatki().OdZakladki("C.2, C.3."),
        Sekcja("C.3. ODLICZENIA OD PODATKU - RAZEM", {
            Wiersz("Razem odliczenia z części C.1 i C.2",
                   "Suma kwot z poz.29, 31, 33, 35, 38, 40, 42 i 44 (małżonek: z poz.30, 32, 34, 36, 39, 41, 43 i 45). "
                   "Należy ją przenieść do zeznania: PIT-28 poz.72, PIT-36 poz.190 i 191, PIT-37 poz.114 i 115.",
                   {46, 47}),
        }),
        Objasnienia(),
    });
}

} // namespace

// Designated initialisers must follow the order in which the members are declared, so these lines
// cannot be rearranged freely. Positions 1 to 3 lie in the heading, and the pages go on from 4.
// The year's number comes from poleRoku, the constant that obliczenia.h offers to the rules as
// well.
tFormularz OpisPitO() {
    return {
        .Symbol = "PIT/O",
        .Wydanie = 5,
        .Naglowek = {
            .Identyfikatory = {
                Nip(1, "Numer Identyfikacji Podatkowej podatnika").Slownik("nip", {"NIP POD.", 1, 2}),
                Nip(2, "Numer Identyfikacji Podatkowej małżonka").Slownik("nip", {"NIP MAŁ.", 0, 2}),
            },
            .Tytul = "INFORMACJA O ODLICZENIACH\nOD DOCHODU (PRZYCHODU) I OD PODATKU",
            .PrzedRokiem = "W ROKU PODATKOWYM",
            .Rok = Rok(poleRoku).Slownik("data_deklar", {"DATADEKLAR"}),
            .Informacje = {
                {"Załącznik do:", "Zeznań PIT-28, PIT-36 i PIT-37. Małżonkowie składający osobne zeznania "
                                  "dołączają do nich osobne załączniki."},
            },
        },
        .Strony = {StronaOdliczenOdDochodu(), StronaOdliczenOdPodatku()},
    };
}

// clang-format on
