#pragma once

#include "modules/runtime/definicja.h"
#include "modules/runtime/modul/odczyty_regul.h"

#include <array>
#include <deque>
#include <optional>
#include <vector>

/// Runs a form's rules for the program, and keeps their messages and follow-ups until it collects them.
///
/// The module is shared by all documents of its form, and a request about one may set off a whole run for another.
/// So a request works on its own tPolaFormul and leaves something here only when it ends.
class tObliczeniaModulu {
public:
    tObliczeniaModulu(const tDefinicjaFormularza& definicja, tPolaModulu& polaModulu);

    tOpcjeZapisu OpcjeWyswietlania;
    bool OpcjaObliczen = true;

    // About one field; these answer the words (tFlagiWyniku, text block).
    std::intptr_t Oblicz(const tZadanieObliczen& zadanie, bool dokument);
    std::intptr_t SprawdzObliczone(const tZadanieObliczen& zadanie, bool dokument);
    std::intptr_t PoZmianiePola(const tZadanieObliczen& zadanie, bool dokument);
    std::intptr_t Formatuj(const tZadanieObliczen& zadanie);

    /// Checks the field if it holds an amount, a number or a date, and reports it if that cannot be read.
    void SprawdzPole(const tZadanieObliczen& zadanie);
    /// The same for every field that holds something.
    void SprawdzStronice(const tZadanieObliczen& zadanie);

    std::optional<tFormatPola> FormatPola(int pole);

    /// Surveyed at the first question that needs it.
    const tOdczytyRegul& OdczytyRegul();

    /// Lets `pytanie` read the document and answers what it does.
    template <class Pytanie>
    auto OdczytajDokument(platform::Handle dane, Pytanie pytanie) {
        tPolaFormul pola(dane);
        Przygotuj(pola, {});
        return pytanie(tOdczyt(pola));
    }

    /// Of the document that was asked about last, the gravest first.
    std::optional<tKomunikat> NastepnyKomunikat();
    /// Of the last request.
    std::optional<tDzialanie> NastepneDzialanie();
    tZakres ZakresDzialania() const { return ostatniaLiczbaDzialania_; }

private:
    void Przygotuj(tPolaFormul& pola, const tZadanieObliczen& zadanie);
    std::intptr_t Zapytaj(tProceduraRegul* reguly, const tZadanieObliczen& zadanie, bool dokument, bool sprawdzanie);
    void SprawdzWartosci(const tZadanieObliczen& zadanie, std::optional<int> tylkoPole);
    void Zakoncz(tPolaFormul& pola);
    /// A comb holds only what has a cell: a NIP is ten digits.
    void SprawdzGrzebien(tPolaFormul& pola, int pole);

    struct tKomunikatDokumentu {
        tMetodaDostepu Dokument;
        tKomunikat Komunikat;
    };
    using tListaKomunikatow = std::vector<tKomunikatDokumentu>;
    static constexpr int rodzajowKomunikatow = static_cast<int>(tRodzajKomunikatu::Informacja) + 1;

    tListaKomunikatow& ListaKomunikatow(tRodzajKomunikatu rodzaj) {
        return listyKomunikatow_.at(static_cast<int>(rodzaj));
    }

    const tDefinicjaFormularza& definicja_;
    tPolaModulu& polaModulu_;
    const tZrodlaKopii kopie_;
    std::vector<int> polaNip_;
    tOstatniPrzeglad przeglad_;

    tMetodaDostepu ostatniDokument_;
    std::array<tListaKomunikatow, rodzajowKomunikatow> listyKomunikatow_;
    std::deque<tZlecenie> kolejkaDzialan_;
    tZakres ostatniaLiczbaDzialania_;
    std::optional<tOdczytyRegul> odczytyRegul_;
};
