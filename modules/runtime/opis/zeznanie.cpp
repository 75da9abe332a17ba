/*
 * Builds the descriptions of the form parts that two annual returns share: the header, the first
 * page and some reusable blocks. The functions keep no state; they put cells, rows and sections
 * together from the builders of bloki.h and return them by value. Some take the number of their
 * first field and count on from it, so the caller has to leave the numbers after it free.
 */
#include "modules/runtime/opis/zeznanie.h"

#include "modules/runtime/opis/bloki.h"

namespace opis {

// clang-format off

tNaglowek NaglowekZeznania(quint16 numerMalzonka, const QString& dlaKogo) {
    // Designated initializers have to follow the order in which tNaglowek declares its members.
    // numerMalzonka goes only into the dictionary group of field 2, while the taxpayer's group is
    // fixed at 1.
    return {
        .Identyfikatory = {
            Nip(1, "Numer Identyfikacji Podatkowej podatnika").Slownik("nip", {"NIP PODATNIKA", 1, 2}),
            Nip(2, "Numer Identyfikacji Podatkowej małżonka").Slownik("nip", {"NIP MAŁŻONKA", numerMalzonka, 2}),
        },
        .NumerDokumentu = 3,
        .Tytul = "ZEZNANIE O WYSOKOŚCI OSIĄGNIĘTEGO DOCHODU\n(PONIESIONEJ STRATY)",
        .PrzedRokiem = "W ROKU PODATKOWYM",
        .Rok = Rok(5).Slownik(bezSlownika, {"DATADEKLAR"}),
        .Informacje = {
            {"Podstawa prawna:", "Art.45 ust.1 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych "
                                 "(Dz.U. z 2000 r. Nr 14, poz.176, z późn. zm.)."},
            {"Składający:", dlaKogo},
            {"Termin składania:", "Do dnia 30 kwietnia roku następującego po roku podatkowym."},
            {"Miejsce składania:", "Urząd skarbowy właściwy według miejsca zamieszkania podatnika."},
        },
    };
}

tStrona PierwszaStronaZeznania(const tGrupaPol& podatnik, const tGrupaPol& malzonek, const tSekcja& zalaczniki) {
    // The notes refer to the choices of position 6 by their place: square 2 is the joint return
    // and square 3 the single parent, so reordering the list would make them wrong. Section C has
    // a title and no fields; it heads C.1 and C.2. The two persons use the same layout twelve
    // numbers apart: 12 and 15 for the taxpayer, 24 and 27 for the spouse.
    return Strona({
        Sekcja("", {
            Wybor(6, "Sposób opodatkowania",
                  {"indywidualnie", "wspólnie z małżonkiem", "jako osoba samotnie wychowująca dzieci"}),
        }).OdZakladki("A, B."),
        Sekcja("A. MIEJSCE I CEL SKŁADANIA ZEZNANIA", {
            UrzadSkarbowy(7),
            Wybor(8, "Cel złożenia formularza", {"złożenie zeznania", "korekta zeznania"}),
        }),
        Sekcja("B. WNIOSEK O ŁĄCZNE OPODATKOWANIE", {
            Wiersz({Podpis(9, "Podpis męża"), Podpis(10, "Podpis żony"),
                    Podpis(11, "Podpis osoby samotnie wychowującej dzieci")}),
        }).Objasniona("Należy podpisać, jeżeli w poz.6 zaznaczono kwadrat nr 2 lub 3."),
        Sekcja("C. DANE IDENTYFIKACYJNE I ADRES ZAMIESZKANIA").OdZakladki("C."),
        Sekcja("C.1. DANE PODATNIKA", {Osoba(12, podatnik), Adres(15, podatnik)}),
        Sekcja("C.2. DANE MAŁŻONKA", {Osoba(24, malzonek), Adres(27, malzonek)})
            .Objasniona("Należy wypełnić, jeżeli w poz.6 zaznaczono kwadrat nr 2."),
        zalaczniki,
    });
}

// Uses the numbers from pierwsze to pierwsze + 2. 401 to 403 are fixed, so a second such block in
// the same form would repeat them.
tBlok DolaczeniePitD(int pierwsze, const tGrupaPol& grupa) {
    tBlok blok;
    blok.Wiersze = {
        {.Komorki = {Wybor(pierwsze, "Załącznik PIT/D dołącza do swojego zeznania",
                           {"podatnik", "małżonek rozliczający się indywidualnie"})}},
        {.Komorki = {Wybor(pierwsze + 1, "Kod formularza, do którego dołączono PIT/D", {"PIT-28", "PIT-36", "PIT-37"})}},
        {.Komorki = {Tekst(pierwsze + 2, "NIP, nazwisko i imię małżonka oraz urząd skarbowy, do którego złożono PIT/D")
            .Linie(2)
            .Zlozona(grupa, {
                {401, "NIP małżonka", "nip", wzorzecNip},
                {402, "Nazwisko i imię małżonka", "nazwisko_imie1"},
                {403, "Urząd skarbowy", "urzadSkarb"},
            })}},
    };
    return blok;
}

// The order fixes the box numbers: 1 is the taxpayer, 2 the spouse.
tKomorka KratkiMalzonkow(int numer, const QString& podpis, const QString& nazwaKratkiMalzonka) {
    return Kratki(numer, podpis, {"podatnik", {"małżonek", nazwaKratkiMalzonka}});
}

// With pozycja 90 and czescPodatnika 301 the entries are 301 (a), 302 (b) and 90 itself. The
// boards skip an entry that carries its own field's number, because that field already has an
// edit.
std::vector<tPodpole> PodzialWydatkowMieszkaniowych(int pozycja, int czescPodatnika) {
    return {
        Podpole(czescPodatnika, pozycja, "a", "Wydatki mieszkaniowe przypadające na podatnika."),
        Podpole(czescPodatnika + 1, pozycja, "b", "Wydatki mieszkaniowe przypadające na małżonka."),
        Podpole(pozycja, pozycja, "", "Wydatki mieszkaniowe."),
    };
}

// 404 to 407 do not overlap the fixed numbers of DolaczeniePitD, so one form can use both.
tKomorka AdresDoKorespondencji(int numer, const tGrupaPol& grupa) {
    return Tekst(numer, "Kraj, miejscowość, ulica, nr domu, nr lokalu, kod pocztowy, poczta")
        .Linie(2)
        .Zlozona(grupa, {
            {404, "Kraj", "kraj"},
            {405, "Miejscowość, ulica, nr domu, nr lokalu", "miejsc_ulica_nrDomu_nrLok"},
            {406, "Kod pocztowy", "kod_p", wzorzecKodu},
            {407, "Poczta", "poczta"},
        });
}

// The declaration takes no number: pierwsze 120 gives the date 120 and the signatures 121 and 122.
tSekcja OswiadczenieIPodpisy(const QString& litera, int pierwsze) {
    return Sekcja(litera + ". OŚWIADCZENIE I PODPISY", {
        Oswiadczenie(),
        Wiersz({DataWypelnienia(pierwsze), Podpis(pierwsze + 1, "Podpis podatnika"),
                Podpis(pierwsze + 2, "Podpis małżonka")}),
    });
}

// clang-format on

} // namespace opis
