/*
 * Builds the groups of cells that recur in several forms out of the words of komorka.h and opis.h.
 * The caller gives the first field number and each builder counts on from it, so the order in
 * which cells are created decides their numbers. Moving, adding or dropping a cell therefore
 * renumbers those after it, and the caller's next block must begin behind the last number used.
 */
#include "modules/runtime/opis/bloki.h"

namespace opis {
namespace {

// The name of the group decides: when it is empty the cell comes back unchanged, with no key and
// no group.
tKomorka ZeSlownikiem(const tKomorka& komorka, const char* klucz, const tGrupaPol& grupa) {
    return grupa.Nazwa.isEmpty() ? komorka : komorka.Slownik(klucz, grupa);
}

} // namespace

tBlok Osoba(int pierwsze, const tGrupaPol& grupa) {
    // The widths are shares of the row and add up to 12, as in each row of the address, so the
    // edges of the blocks line up.
    return Wiersz({ZeSlownikiem(Tekst(pierwsze, "Nazwisko").Szer(5), "nazwisko", grupa),
                   ZeSlownikiem(Tekst(pierwsze + 1, "Pierwsze imię").Szer(3.5), "imie1", grupa),
                   ZeSlownikiem(Data(pierwsze + 2, "Data urodzenia").Szer(3.5), "data_ur", grupa)});
}

tBlok Adres(int pierwsze, const tGrupaPol& grupa) {
    // A braced list is evaluated from left to right, so the numbers follow the order of printing.
    int numer = pierwsze;
    // Takes the next number through the reference to `numer`, so each call moves the count on by
    // one.
    const auto tekst = [&](const char* podpis, qreal szerokosc, const char* klucz) {
        return ZeSlownikiem(Tekst(numer++, podpis).Szer(szerokosc), klucz, grupa);
    };
    tBlok blok;
    blok.Wiersze = {
        {.Komorki = {tekst("Województwo", 5, "woj"), tekst("Powiat", 3.5, "powiat"), tekst("Gmina", 3.5, "gmina")}},
        {.Komorki = {tekst("Ulica", 8.5, "ulica"), tekst("Nr domu", 1.75, "nr_domu"),
                     tekst("Nr lokalu", 1.75, "nr_lok")}},
        {.Komorki = {tekst("Miejscowość", 5, "miejsc"), ZeSlownikiem(KodPocztowy(numer++).Szer(2), "kod_p", grupa),
                     tekst("Poczta", 5, "poczta")}},
    };
    return blok;
}

// The country is printed first and takes `pierwsze`, so the address is numbered from the next:
// with 10, the country is 10 and the voivodeship 11.
tBlok AdresZKrajem(int pierwsze, const tGrupaPol& grupa) {
    tBlok blok = Adres(pierwsze + 1, grupa);
    std::vector<tKomorka>& komorki = blok.Wiersze.front().Komorki;
    // The voivodeship gives up 2 of its 5 shares to the country, which keeps the row at 12. This
    // must come before the insertion, after which front() is the country.
    komorki.front().Szerokosc = 3;
    komorki.insert(komorki.begin(), ZeSlownikiem(Tekst(pierwsze, "Kraj").Szer(2), "kraj", grupa));
    return blok;
}

tKomorka UrzadSkarbowy(int numer, const QString& podpis) {
    return Tekst(numer, podpis).Slownik("urzadSkarb", {"URZĄD SKARBOWY", 1, 2});
}

tKomorka DataWypelnienia(int numer, const QString& podpis) {
    return Data(numer, podpis).Slownik("data_wypel", {"DATAWYPELNIENIA"});
}

tBlok Oswiadczenie() {
    return Uwaga("Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za podanie danych "
                 "niezgodnych z rzeczywistością.");
}

tBlok TabelaDochodow(int pierwsze, const QString& zaliczka, const std::vector<tZrodloDochodu>& zrodla) {
    int numer = pierwsze;
    // A dark cell uses up no number, so the numbering runs on without gaps past costs and loss
    // that a source lacks.
    const auto kwota = [&](bool jest = true) { return jest ? Kwota(numer++) : Ciemna(); };
    std::vector<tWiersz> wiersze;
    // Counts the rows already added, so it has to be called before its own row is pushed.
    const auto kolejny = [&](const QString& nazwa) { return QString::number(wiersze.size() + 1) + ". " + nazwa; };

    for (const tZrodloDochodu& zrodlo : zrodla) {
        const bool koszty = !zrodlo.BezKosztow;
        // The braces are evaluated from left to right, which numbers the fields by column. From
        // 45, a source with costs takes 45 to 49, a following one without them 50 to 52, and the
        // totals 53 to 56.
        wiersze.push_back(
            {kolejny(zrodlo.Nazwa),
             zrodlo.Objasnienie,
             {kwota().ZPodpolami(zrodlo.PodpolaPrzychodu), kwota(koszty), kwota(), kwota(koszty), kwota()}});
    }
    wiersze.push_back({kolejny("RAZEM"),
                       QString("Suma kwot z wierszy od 1 do %1.").arg(zrodla.size()),
                       {kwota(), kwota(), kwota(), Ciemna(), kwota()}});

    return Tabela(
        "Źródła przychodów",
        {{"Przychód"}, {"Koszty uzyskania przychodu"}, {"Dochód", "(b - c)"}, {"Strata", "(c - b)"}, {zaliczka}},
        std::move(wiersze));
}

tSekcja AdnotacjeUrzedu(const QString& litera, int pierwsze) {
    // These cells carry numbers but are not fields, so PolaFormularza passes over them.
    return Sekcja(litera + ". ADNOTACJE URZĘDU SKARBOWEGO",
                  {Urzedowa(pierwsze, "Uwagi urzędu skarbowego").Linie(3),
                   Wiersz({Urzedowa(pierwsze + 1, "Identyfikator przyjmującego formularz"),
                           Urzedowa(pierwsze + 2, "Podpis przyjmującego formularz")})});
}

} // namespace opis
