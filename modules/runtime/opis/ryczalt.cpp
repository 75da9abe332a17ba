/*
 * Supplies the lump-sum forms with rows, columns and heading cells made from one list of rates,
 * stawkiRyczaltu. Its order fixes which field or column belongs to which rate, and stawkaObnizona
 * is an index into it, so the two must be changed together.
 */
#include "modules/runtime/opis/ryczalt.h"

namespace opis {
namespace {

constexpr char podstawaStawkiObnizonej[] = "(art.22 Ordynacji podatkowej)";

} // namespace

tBlok WedlugStawek(int pierwsze, const QString& nazwa, const std::function<QString(int)>& objasnienie,
                   tZaokraglenie zaokraglenie) {
    tBlok blok;
    for (int pole = pierwsze; const char* stawka : stawkiRyczaltu) {
        // The distance from the first field is the index of the rate: from 20, field 23 is the
        // reduced one and gets the legal basis.
        const QString domyslne = pole - pierwsze == stawkaObnizona ? podstawaStawkiObnizonej : "";
        blok.Wiersze.push_back({nazwa + " według stawki " + stawka,
                                objasnienie ? objasnienie(pole) : domyslne,
                                {Kwota(pole, {}, {}, zaokraglenie)}});
        ++pole;
    }
    return blok;
}

std::vector<tKolumna> KolumnyStawek() {
    std::vector<tKolumna> kolumny;
    kolumny.reserve(stawkiRyczaltu.size() + 1);
    for (const char* stawka : stawkiRyczaltu)
        kolumny.push_back({QString("Według stawki ") + stawka});
    // Indexes a column made by the loop, so it has to follow it.
    kolumny[stawkaObnizona].Objasnienie = podstawaStawkiObnizonej;
    // The letters assume five rates in columns b to f, after the row names in a. Another number of
    // rates needs another formula.
    kolumny.push_back({"Ogółem", "(b + c + d + e + f)"});
    return kolumny;
}

tKomorka NipPodatnikaRyczaltu() {
    return Nip(1, "Numer Identyfikacji Podatkowej podatnika").Slownik("nip", {"NIP", 1, 2});
}

tKomorka RokRyczaltu(int numer) {
    return Rok(numer).Slownik("data_deklar", {"DATADEKLAR"});
}

// The tax number takes position 1 and the year 2, so an annex numbers its own fields from 3.
tNaglowek NaglowekZalacznikaPit28(const QString& tytul, const QString& dlaKogo) {
    return {
        .Identyfikatory = {NipPodatnikaRyczaltu()},
        .Tytul = tytul,
        .PrzedRokiem = "W ROKU PODATKOWYM",
        .Rok = RokRyczaltu(2),
        .Informacje = {{{}, "Formularz może być składany tylko jako załącznik do zeznania PIT-28."},
                       {"Podstawa prawna:", podstawaPrawnaRyczaltu},
                       {"Składający:", dlaKogo}},
    };
}

} // namespace opis
