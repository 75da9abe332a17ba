/*
 * Describes the single page of PIT/C: a heading, the person's data, the calculation of exempt
 * income and a section of explanations. The amounts are declared here with their labels and
 * rounding, while the rules that fill 7, 9, 10 and 11 sit in obliczenia.cpp. The two sides meet
 * only through field numbers, so renumbering one means renumbering the other.
 */
#include "modules/pitc/opis.h"

#include "modules/runtime/opis/bloki.h"
#include "modules/runtime/zeznanie/zalacznik_osoby.h"

using namespace opis;

// clang-format off

namespace {

// The shared phrase is wrapped in QString so that + appends text to it.
tNaglowek Naglowek() {
    return {
        .Identyfikatory = {Nip(1).Slownik("nip", {"NIP", 1, 2})},
        .Tytul = "INFORMACJA O OBLICZENIU DOCHODU\nZWOLNIONEGO OD PODATKU",
        .Informacje = {
            {"Podstawa prawna:", "§3 rozporządzenia Ministra Finansów z dnia 6 lutego 1989 r. "
                                 "(Dz.U. Nr 3, poz.20, z późn. zm.)."},
            {"", zalacznikDoPit36},
            {"", QString(bezWzgleduNaSposob) + " składają odrębny załącznik PIT/C."},
        },
    };
}

// Fields 5, 6 and 8 are the inputs and the rest follow from them. The rounding given to 10 matters
// beyond display: 20 000 of 30 000 is 66.67%, cut to 66, and it is the cut figure that 11 is meant
// to use.
tSekcja DochodZwolniony() {
    return Sekcja("B. OBLICZENIE DOCHODU ZWOLNIONEGO OD PODATKU", {
        Kwota(5, "Przychód z działalności gospodarczej podlegającej opodatkowaniu"),
        Kwota(6, "Przychód z działalności gospodarczej objętej zwolnieniem"),
        Kwota(7, "Przychód ogółem", "Suma kwot z poz.5 i 6."),
        Kwota(8, "Koszty uzyskania przychodu", "Łącznie dla działalności opodatkowanej i objętej zwolnieniem."),
        Kwota(9, "Dochód z działalności gospodarczej", "Od kwoty z poz.7 należy odjąć kwotę z poz.8."),
        Procent(10, "Udział przychodu objętego zwolnieniem w przychodzie ogółem",
                "Kwotę z poz.6 należy podzielnić przez kwotę z poz.7 i pomnożyć przez 100.\n"
                "Należy podać w pełnych procentach, pomijając cyfry po przecinku.", doPelnychProcentow),
        Kwota(11, "DOCHÓD ZWOLNIONY OD PODATKU",
              "Kwotę z poz.9 należy pomnożyć przez udział procentowy z poz.10.\n"
              "Kwotę tę należy przenieść do odpowiedniej pozycji zeznania podatkowego."),
    });
}

// Each row has an empty field list, so the section is text alone. The PIT-36 field numbers are
// plain words in it and follow no change made elsewhere. The worked example agrees with the rules:
// 7 is 30 000, 9 is 12 000, 10 is 66 and 11 is 7 920.
tSekcja Objasnienia() {
    return Sekcja("OBJAŚNIENIA", {
        Wiersz("Kto wypełnia załącznik",
               "Podatnik, który w roku podatkowym prowadził zarówno działalność objętą zwolnieniem, jak i działalność "
               "podlegającą opodatkowaniu, a dochodu z każdej z nich nie ustala odrębnie. Dochód zwolniony oblicza "
               "się wtedy w takim stosunku, w jakim przychód objęty zwolnieniem pozostaje do przychodu ogółem.", {}),
        Wiersz("Przychody i koszty",
               "W poz.5, 6 i 8 należy podać kwoty za cały rok podatkowy, wynikające z prowadzonych ksiąg. Wspólnik "
               "spółki podaje kwoty przypadające na jego udział. Cały przychód i wszystkie koszty, także z działalności "
               "objętej zwolnieniem, wykazuje się również w wierszu 3 części F zeznania PIT-36.", {}),
        Wiersz("Przeniesienie do zeznania",
               "Kwotę z poz.11 podatnik wpisuje w poz.138, a małżonek rozliczający się z nim wspólnie - w poz.139 "
               "zeznania PIT-36. Liczbę dołączonych załączników PIT/C podaje się w poz.36 zeznania.", {}),
        Wiersz("Przykład",
               "Przychód podlegający opodatkowaniu wynosi 10 000 zł, przychód objęty zwolnieniem 20 000 zł, a koszty "
               "18 000 zł. Dochód wynosi 12 000 zł, a udział 66,67%, czyli po pominięciu cyfr po przecinku 66%. "
               "Od podatku zwolnione jest 66% z 12 000 zł, to jest 7 920 zł.", {}),
    });
}

} // namespace

// The person block starts at 2, the number danePitC gives as Nazwisko, and has to end at 4 because
// section B starts at 5.
tFormularz OpisPitC() {
    return {
        .Symbol = "PIT/C",
        .Wydanie = 7,
        .Naglowek = Naglowek(),
        .Strony = {Strona({
            Sekcja("A. DANE IDENTYFIKACYJNE", {Osoba(2, {"A. DANE IDENTYFIKACYJNE", 1, 2})}).OdZakladki("A"),
            DochodZwolniony().OdZakladki("B"),
            Objasnienia(),
        })},
    };
}

// clang-format on
