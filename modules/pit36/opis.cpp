/*
 * Builds the description of the four-page PIT-36 form: sections, numbered fields, labels, hints
 * and tabs. OpisPit36 calls one function per page, and these assemble the blocks returned by the
 * section functions. The parts share no changing state; field numbers tie them together, and the
 * hints quote those numbers as plain text, so renumbering a field means editing the hints that
 * mention it. Nothing is calculated here: limits and sums in the hints are only wording.
 */
#include "modules/pit36/opis.h"

#include "modules/runtime/opis/bloki.h"
#include "modules/runtime/opis/zeznanie.h"

using namespace opis;

// clang-format off

namespace {

// Goes both to the heading of the spouse's data and to NaglowekZeznania, so the two stay in step.
constexpr quint16 numerMalzonka = 0;

// The hint spells out the range 36-41, so a counter added to the row needs a change in that text
// as well; field 42 lies outside it.
tStrona StronaDanych() {
    return PierwszaStronaZeznania({"C.1 DANE PODATNIKA", 1, 2}, {"C.2. DANE MAŁŻONKA", numerMalzonka, 2},
        Sekcja("D. INFORMACJE O ZAŁĄCZNIKACH", {
            Wiersz({Liczba(36, "PIT/C", 1), Liczba(37, "PIT/D", 1), Liczba(38, "PIT/M", 1), Liczba(39, "PIT/O", 1),
                    Liczba(40, "NIP-1 lub NIP-3", 1).Szer(1.3), Liczba(41, "Sprawozdania finansowe").Szer(1.8)}),
            DolaczeniePitD(42, {"D. - POZ.44", 0, 2}),
        }).Objasniona("W poz.36-41 należy podać liczbę załączników.").OdZakladki("D."));
}

tBlok SposobOplacania(int numer, const QString& podpis) {
    // Kept as a tKomorka because the box labels still have to be edited; it becomes a tBlok only
    // on return.
    tKomorka kratki = KratkiMalzonkow(numer, podpis, QString::number(numer) + 'a');
    // The messages call the boxes "45" and "45a", so that is what stands beside them.
    kratki.Kratki.front().Podpis.prepend(kratki.Pozycja() + ". ");
    // front() and back() need a non-empty Kratki, and two separate boxes, or both prefixes would
    // land on one label.
    kratki.Kratki.back().Podpis.prepend(kratki.Kratki.back().Nazwa + ". ");
    return kratki;
}

// Splits one pension amount into three lettered parts numbered on from `pierwsze`, then adds the
// amount itself as the last, unlabelled entry. Position 55 with 255 gives 255, 256, 257 and 55;
// position 97 with 297 gives 297, 298, 299 and 97. The cast is explicit because braces reject an
// implicit narrowing from int.
std::vector<tPodpole> RodzajeEmerytur(int pozycja, int pierwsze) {
    return {
        Podpole(pierwsze, pozycja, "a", "Emerytury-renty krajowe"),
        Podpole(pierwsze + 1, pozycja, "b",
                "Emerytury-renty zagraniczne nie ubruttowione stosownie do art.55 ust.6 \n"
                "(prawo do emer.-renty i obowiązek podatkowy istniały w dniu 1 stycznia 1992 lub po tym dniu.)"),
        Podpole(pierwsze + 2, pozycja, "c",
                "Emerytury-renty zagraniczne do których nie stosuje się art.55 ust.6 \n"
                "(prawo do emer.-renty i obowiązek podatkowy istniały przed dniem 1 stycznia 1992."),
        {static_cast<quint16>(pozycja)},
    };
}

// Row order matters: the last label speaks of rows 1 to 7, so that row has to stay eighth. Only
// the pension row goes without costs, and it takes over the breakdown passed in by value.
tBlok Dochody(int pierwsze, std::vector<tPodpole> emerytury) {
    return TabelaDochodow(pierwsze, "Należna zaliczka", {
        {"Wynagrodzenia ze stosunku pracy"},
        {.Nazwa = "Emerytury - renty krajowe i zagraniczne", .BezKosztow = true, .PodpolaPrzychodu = std::move(emerytury)},
        {"Pozarolnicza działalność gospodarcza"},
        {"Działy specjalne produkcji rolnej"},
        {"Działalność wykonywana osobiście"},
        {"Najem lub dzierżawa"},
        {"Kapitały pieniężne, prawa autorskie i majątkowe"},
        {"Inne źródła, nie wymienione w wierszach od 1 do 7"},
    });
}

// Section F is a bare heading that carries the tab for F.1. The spouse's numbers are the
// taxpayer's plus 42: the tables start at 50 and 92, the pensions sit at 55 and 97, and hints on
// other pages rely on the same step, as in 61 and 103.
tStrona StronaDochodow() {
    return Strona({
        Sekcja("E. INFORMACJA O SPOSOBIE OPŁACANIA PODATKU", {
            SposobOplacania(45, "Pozarolnicza działalność gospodarcza opodatkowana na ogólnych zasadach"),
            SposobOplacania(46, "Działy specjalne produkcji rolnej"),
            SposobOplacania(47, "Przejście w ciągu roku z karty podatkowej lub ryczałtu na ogólne zasady"),
            SposobOplacania(48, "Przychody wyłącznie z nie ubruttowionych emerytur lub rent z zagranicy"),
            SposobOplacania(49, "Karta podatkowa, ryczałt od przychodów ewidencjonowanych lub osób duchownych"),
        }).OdZakladki("E."),
        Sekcja("F. DOCHODY I STRATY ZE ŹRÓDEŁ PRZYCHODÓW").OdZakladki("F1."),
        Sekcja("F.1. DOCHODY I STRATY PODATNIKA", {Dochody(50, RodzajeEmerytur(55, 255))}),
        Sekcja("F.2. DOCHODY I STRATY MAŁŻONKA", {Dochody(92, RodzajeEmerytur(97, 297))}).OdZakladki("F2."),
    });
}

// In a pair of numbers the first field is the taxpayer's and the second the spouse's; a row with
// one number has a single field.
tSekcja DochodyDzieci() {
    return Sekcja("F.3. DOCHODY MAŁOLETNICH DZIECI", {Pary({
        {"Dochód wykazany w załączniku PIT/M", "Kwota z poz.29 załącznika.", {134, 135}},
        {"Należna zaliczka wykazana w załączniku PIT/M", "Kwota z poz.30 załącznika.", {136, 137}},
    })});
}

// Per the hints, with 30000 in 90, 2000 in 134, 1000 in 138 and 4000 in 140, contributions in 142
// may reach 27000; if they are 5000, field 144 gets 22000. Text field 311 is shown under the name
// "140/141" because it describes both of those amounts.
tSekcja StratyISkladki() {
    return Sekcja("G. DOCHÓD ZWOLNIONY, STRATY I SKŁADKI NA UBEZPIECZENIA SPOŁECZNE", {Pary({
        {"Dochód zwolniony od podatku, wykazany w załączniku PIT/C", "Kwota z poz.11 załącznika.", {138, 139}},
        {"Źródła strat z lat ubiegłych", "Należy wymienić źródła przychodów, których dotyczą kwoty z poz.140 i 141.",
         {Tekst(311).Nazwana("140/141")}},
        {"Straty z lat ubiegłych", "Odlicza się je od dochodu z tego samego źródła.", {140, 141}},
        {"Składki na ubezpieczenia społeczne",
         "Nie więcej niż suma poz.90 i 134 pomniejszona o poz.138 i 140 (małżonek: poz.132 i 135 o poz.139 i 141).", {142, 143}},
        {"Dochód po odliczeniu dochodu zwolnionego, strat i składek",
         "Od sumy poz.90 i 134 należy odjąć poz.138, 140 i 142 (małżonek: od poz.132 i 135 - poz.139, 141 i 143).", {144, 145}},
    })});
}

// The limits build on one another: 146 is capped by 144, 150 by what 146 leaves, and 155 by what
// remains for both spouses together. With 20000 in 144, 10000 in 145, 2000 in 146, 3000 in 150 and
// nothing in 147 and 151, the cap is 25000; if 154 holds 28000, then 155 gets 25000 and 156 the
// other 3000.
tSekcja OdliczeniaOdDochodu() {
    return Sekcja("H. ODLICZENIA OD DOCHODU I ZWOLNIENIE", {Pary({
        {"Odliczenia wykazane w części B załącznika PIT/O",
         "Kwota z poz.27 (małżonek: z poz.28) załącznika, nie więcej niż kwota z poz.144 (z poz.145).", {146, 147}},
        {"Wydatki inwestycyjne nie odliczone w latach ubiegłych", "", {148, 149}},
        {"Wydatki inwestycyjne do odliczenia w roku podatkowym",
         "Nie więcej niż kwota z poz.144 pomniejszona o kwotę z poz.146 (małżonek: z poz.145 o kwotę z poz.147).", {150, 151}},
        {"Wydatki inwestycyjne do odliczenia w latach następnych", "", {152, 153}},
        {"Wydatki mieszkaniowe wykazane w załączniku PIT/D",
         "Kwota z poz.59 załącznika, a jeżeli jej nie wypełniono - z poz.56.", {154}},
        {"Wydatki mieszkaniowe do odliczenia w roku podatkowym",
         "Kwota z poz.154, nie więcej niż suma kwot z poz.144 i 145 pomniejszona o poz.146, 147, 150 i 151.",
         {Kwota(155).ZPodpolami(PodzialWydatkowMieszkaniowych(155, 355))}},
        {"Wydatki mieszkaniowe do odliczenia w latach następnych",
         "Od kwoty z poz.154 należy odjąć kwotę z poz.155.", {156}},
        {"Ulgi inwestycyjne", "Nie łączy się ich z wydatkami z poz.148-153.", {157, 158}},
        {"Premia inwestycyjna", "Nie łączy się jej z wydatkami z poz.148-153.", {159, 160}},
        {"Dochód zwolniony, uzyskany w specjalnej strefie ekonomicznej",
         "Nie łączy się go z odliczeniami z poz.148-153 i 157-160.", {161, 162}},
    })});
}

// Field 169 depends on the higher-numbered 171 and 173, so printed order is not calculation order.
// With 5000 in 163, 1000 in 167, none in 165 and a loss of 4000 in 61, field 171 takes 4000, 169
// gets the remaining 2000 and 175 drops to 0.
tSekcja UtraconeUlgi() {
    return Sekcja("I. KWOTY ZWIĘKSZAJĄCE PODSTAWĘ OPODATKOWANIA LUB ZMNIEJSZAJĄCE STRATĘ", {Pary({
        {"Utracone ulgi inwestycyjne - działalność gospodarcza", "", {163, 164}},
        {"Utracone ulgi inwestycyjne - działy specjalne produkcji rolnej", "", {165, 166}},
        {"Utracone zwolnienie w specjalnej strefie ekonomicznej", "", {167, 168}},
        {"Kwoty zwiększające podstawę opodatkowania",
         "Suma poz.163, 165 i 167 pomniejszona o poz.171 i 173 (małżonek: poz.164, 166 i 168 o poz.172 i 174).", {169, 170}},
        {"Kwoty zmniejszające stratę z działalności gospodarczej",
         "Suma poz.163 i 167, nie więcej niż strata z poz.61 (małżonek: poz.164 i 168, nie więcej niż z poz.103).", {171, 172}},
        {"Kwoty zmniejszające stratę z działów specjalnych",
         "Kwota z poz.165, nie więcej niż strata z poz.66 (małżonek: z poz.166, nie więcej niż z poz.108).", {173, 174}},
        {"Strata z działalności gospodarczej po zmniejszeniu",
         "Od kwoty z poz.61 należy odjąć kwotę z poz.171 (małżonek: od kwoty z poz.103 kwotę z poz.172).", {175, 176}},
        {"Strata z działów specjalnych po zmniejszeniu",
         "Od kwoty z poz.66 należy odjąć kwotę z poz.173 (małżonek: od kwoty z poz.108 kwotę z poz.174).", {177, 178}},
    })});
}

// The first tab serves both F.3 and G, so StratyISkladki has none of its own and has to follow
// directly.
tStrona StronaOdliczen() {
    return Strona({
        DochodyDzieci().OdZakladki("F3, G."),
        StratyISkladki(),
        OdliczeniaOdDochodu().OdZakladki("H."),
        UtraconeUlgi().OdZakladki("I."),
    });
}

/// `czyj` is empty for the taxpayer, else a blank and the word.
std::vector<tPodpole> ZZagranicy(int pozycja, int dochod, int podatek, const QString& czyj) {
    // The deductible amount comes last and reuses the position's own number with no letter, while
    // income and tax get separate numbers: 385 and 395 for 185, 386 and 396 for 186.
    return {
        Podpole(dochod, pozycja, "a", "Dochod" + czyj + " uzyskany za granicą."),
        Podpole(podatek, pozycja, "b", "Podatek" + czyj + " zapłacony za granicą."),
        Podpole(pozycja, pozycja, "", "Podatek" + czyj + " możliwy do odliczenia."),
    };
}

// Halving in 182 and doubling in 183 belong together and hang on the same boxes of field 6. With
// 60000 in 179 the base is 30000; if the tax on that is 5000, field 183 gets 10000. Rounding to
// whole złoty comes after the halving.
tSekcja ObliczeniePodatku() {
    return Sekcja("J. OBLICZENIE PODATKU", {
        Kwota(179, "Dochód do opodatkowania",
              "Od sumy kwot z poz.144 i 145 należy odjąć kwoty z poz.146, 147, 150, 151, 155 i od 157 do 162, "
              "a następnie dodać kwoty z poz.169 i 170."),
        Wiersz("Dochody z zagranicy zwolnione od podatku", "Służą tylko do ustalenia stopy procentowej podatku.",
               {Kwota(180, "Podatnik"), Kwota(181, "Małżonek")}),
        Kwota(182, "Podstawa obliczenia podatku",
              "Kwota z poz.179, a jeżeli w poz.6 zaznaczono kwadrat nr 2 lub 3 - jej połowa. "
              "Po zaokrągleniu do pełnych złotych.", doZlotych),
        Kwota(183, "Obliczony podatek",
              "Od podstawy z poz.182, według skali, a jeżeli wypełniono poz.180 lub 181 - według stopy procentowej. "
              "Jeżeli w poz.6 zaznaczono kwadrat nr 2 lub 3, podatek należy pomnożyć przez 2."),
        Kwota(184, "Doliczenia do podatku"),
        Wiersz("Podatek zapłacony za granicą",
               "Nie więcej niż część podatku z poz.183 przypadająca na dochód uzyskany za granicą.",
               {Kwota(185, "Podatnik").ZPodpolami(ZZagranicy(185, 385, 395, "")),
                Kwota(186, "Małżonek").ZPodpolami(ZZagranicy(186, 386, 396, " małżonka"))}),
        Kwota(187, "Podatek", "Od sumy kwot z poz.183 i 184 należy odjąć kwoty z poz.185 i 186."),
    });
}

// Each deduction is limited by what the earlier ones leave of 187. With 1000 there, 700 in 188 and
// 189 together and 200 in 190 and 191, only 100 is left for 193; if 192 holds 250, field 194
// carries 150 forward.
tSekcja OdliczeniaOdPodatku() {
    return Sekcja("K. ODLICZENIA OD PODATKU", {Pary({
        {"Składka na powszechne ubezpieczenie zdrowotne",
         "Suma kwot z poz.188 i 189 nie może przekroczyć kwoty z poz.187.", {188, 189}},
        {"Odliczenia wykazane w części C załącznika PIT/O",
         "Kwota z poz.46 (małżonek: z poz.47) załącznika. Suma kwot z poz.190 i 191 nie może przekroczyć kwoty "
         "z poz.187 pomniejszonej o kwoty z poz.188 i 189.", {190, 191}},
        {"Ulgi mieszkaniowe wykazane w załączniku PIT/D",
         "Kwota z poz.101 załącznika, a jeżeli jej nie wypełniono - z poz.98.", {192}},
        {"Ulgi mieszkaniowe do odliczenia w roku podatkowym",
         "Kwota z poz.192, nie więcej niż kwota z poz.187 pomniejszona o kwoty z poz.188, 189, 190 i 191.", {193}},
        {"Ulgi mieszkaniowe do odliczenia w latach następnych",
         "Od kwoty z poz.192 należy odjąć kwotę z poz.193.", {194}},
    })});
}

// Fields 200 and 201 are the same difference taken both ways and floored at 0, so at most one is
// positive: 1200 due in 198 against 1500 of advances in 199 gives 0 to pay and 300 overpaid.
tSekcja Zobowiazanie() {
    return Sekcja("L. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO", {
        Kwota(195, "Podatek po odliczeniach", "Od kwoty z poz.187 należy odjąć kwoty z poz.188, 189, 190, 191 i 193."),
        Wiersz("Zryczałtowany podatek dochodowy", "Od dochodu z remanentu likwidacyjnego oraz nie pobrany przez płatnika.",
               {Kwota(196, "Podatnik"), Kwota(197, "Małżonek")}),
        Kwota(198, "Podatek należny", "Suma kwot z poz.195, 196 i 197. Po zaokrągleniu do pełnych dziesiątek groszy.",
              doDziesieciuGroszy),
        Kwota(199, "Suma należnych zaliczek", "Suma kwot z poz.91, 133, 136 i 137."),
        Kwota(200, "PODATEK DO ZAPŁATY",
              "Od kwoty z poz.198 należy odjąć kwotę z poz.199. Jeżeli różnica jest ujemna, należy wpisać 0."),
        Kwota(201, "NADPŁATA",
              "Od kwoty z poz.199 należy odjąć kwotę z poz.198. Jeżeli różnica jest ujemna, należy wpisać 0."),
    });
}

// The tab "M, N." is attached to section M, so the declaration and signatures must come right
// after it.
tStrona StronaPodatku() {
    return Strona({
        ObliczeniePodatku().OdZakladki("J."),
        OdliczeniaOdPodatku().OdZakladki("K."),
        Zobowiazanie().OdZakladki("L."),
        Sekcja("M. ADRES DO KORESPONDENCJI", {AdresDoKorespondencji(202, {"ADR.DO KORESPONDENCJI", 0, 2})})
            .Objasniona("Należy wypełnić, jeżeli jest inny niż adres podany w części C.").OdZakladki("M, N."),
        OswiadczenieIPodpisy("N", 203),
        AdnotacjeUrzedu("O", 206),
    });
}

} // namespace

// The pages have to stay in this order, since field numbers rise from one to the next.
tFormularz OpisPit36() {
    return {
        .Symbol = "PIT-36",
        .Wydanie = 1,
        .Naglowek = NaglowekZeznania(numerMalzonka,
            "Podatnicy, którzy prowadzili działalność gospodarczą lub działy specjalne produkcji rolnej, uzyskali "
            "przychody bez pośrednictwa płatników lub z zagranicy, doliczają dochody dzieci albo odliczają straty."),
        .Strony = {StronaDanych(), StronaDochodow(), StronaOdliczen(), StronaPodatku()},
    };
}

// clang-format on
