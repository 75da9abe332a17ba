/*
 * Runs a form's rules for one request at a time and queues what they produce. Each run wraps the
 * document's data in a new tPolaFormul, prepares its context, calls the rules and ends in Zakoncz,
 * which stores the messages and actions. The program then draws these out singly through
 * NastepnyKomunikat and NastepneDzialanie. What lasts between runs is the survey of the document
 * set, the queues and the table of what each rule reads, which is built once on demand.
 */
#include "modules/runtime/modul/obliczenia.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr char tekstNip[] = "NIP to 10 cyfr, które można rozdzielić kreskami.";

} // namespace

// The definition is kept by reference as well as read here, so it has to outlive this object. The
// NIP fields are gathered once to spare each check a walk through the whole form.
tObliczeniaModulu::tObliczeniaModulu(const tDefinicjaFormularza& definicja, tPolaModulu& polaModulu)
    : definicja_(definicja), polaModulu_(polaModulu), kopie_(ZrodlaKopii(definicja.Zaleznosci)) {
    for (const tZaleznosciOd& zaleznosci : definicja.Zaleznosci)
        przeglad_.Aliasy << zaleznosci.Alias;
    przeglad_.Aliasy.removeDuplicates();
    for (const opis::tKomorka* komorka : opis::PolaFormularza(definicja.Opis)) {
        if (komorka->Wzorzec == opis::wzorzecNip)
            polaNip_.push_back(komorka->Numer);
    }
}

void tObliczeniaModulu::SprawdzGrzebien(tPolaFormul& pola, int pole) {
    // The comb prints the digits in its cells and its own dashes between them, so typed dashes and blanks may go.
    static const QRegularExpression dziesiecCyfr("^[0-9]([- ]?[0-9]){9}$");
    if (std::ranges::find(polaNip_, pole) == polaNip_.end())
        return;
    const QString nip = pola.GetTekst(pole);
    // An empty field is no error. "123-456-78-90" passes, while "123--4567890" fails, because at
    // most one separator may stand between two digits. Only the shape is tested, not the check
    // digit.
    if (!nip.isEmpty() && !dziesiecCyfr.match(nip).hasMatch())
        pola.Komunikat(tRodzajKomunikatu::Blad, "Błędny NIP w poz." + pola.NrPolaTx(pole) + ": " + tekstNip);
}

void tObliczeniaModulu::Przygotuj(tPolaFormul& pola, const tZadanieObliczen& zadanie) {
    tKontekstPol& kontekst = pola.Kontekst;
    kontekst.Modul = &polaModulu_;
    kontekst.Opcje = OpcjeWyswietlania;
    kontekst.Stronica = zadanie.Stronica;
    kontekst.SkalaPodatkowa = zadanie.SkalaPodatkowa;
    kontekst.StawkiZUS = zadanie.StawkiZUS;
}

void tObliczeniaModulu::Zakoncz(tPolaFormul& pola) {
    // Set before the loop, because each message is tagged with it and NastepnyKomunikat later
    // looks for the same mark.
    ostatniDokument_ = pola.Kontekst.Dostep.Metoda;
    for (const tKomunikat& komunikat : pola.Komunikaty)
        ListaKomunikatow(komunikat.Rodzaj).push_back({ostatniDokument_, komunikat});
    // Actions replace those of the previous run, whereas messages are added to the ones still
    // waiting.
    kolejkaDzialan_.assign(pola.Zlecenia.begin(), pola.Zlecenia.end());
}

std::intptr_t tObliczeniaModulu::Zapytaj(tProceduraRegul* reguly, const tZadanieObliczen& zadanie, bool dokument,
                                         bool sprawdzanie) {
    if (!definicja_.SprawdzIOblicz)
        return 0;
    // Reached when the form calculates but has no PoZmianiePola rules.
    if (!reguly)
        return static_cast<int>(tFlagaWyniku::BrakPola);

    tPolaFormul pola(zadanie.Dane);
    Przygotuj(pola, zadanie);
    // Every run begins with field 0, and the set may have changed since the last one.
    if (zadanie.Pole == 0)
        przeglad_.Dokument.reset();
    pola.SprawdzDokument(przeglad_);
    pola.WybierzPole(zadanie.Pole);
    pola.Kontekst.Sprawdzanie = sprawdzanie;
    reguly({pola, kopie_, zadanie.ZmienionePole, dokument, OpcjaObliczen});
    // True only for a real calculation: neither the rules run after a change nor a mere check may
    // queue further work below.
    const bool obliczanie = reguly == definicja_.SprawdzIOblicz && !sprawdzanie;
    if (obliczanie && zadanie.Pole == 0 && zadanie.ZmienionePole != 0 && definicja_.ZaleznosciZRegul) {
        // In the run for field 0 that follows a change, each field named by Wstecz is queued as a
        // range of its own, from the field to itself.
        for (const int wczesniejsze : OdczytyRegul().Wstecz(zadanie.ZmienionePole))
            pola.DodajDzialanie({wczesniejsze, wczesniejsze});
    }
    Zakoncz(pola);
    return pola.Kontekst.Odpowiedz(pola.Kontekst.JestWynik);
}

std::intptr_t tObliczeniaModulu::Oblicz(const tZadanieObliczen& zadanie, bool dokument) {
    return Zapytaj(definicja_.SprawdzIOblicz, zadanie, dokument, false);
}

std::intptr_t tObliczeniaModulu::SprawdzObliczone(const tZadanieObliczen& zadanie, bool dokument) {
    // Calls the same rules as Oblicz, but with Sprawdzanie set in the context.
    return Zapytaj(definicja_.SprawdzIOblicz, zadanie, dokument, true);
}

std::intptr_t tObliczeniaModulu::PoZmianiePola(const tZadanieObliczen& zadanie, bool dokument) {
    return Zapytaj(definicja_.PoZmianiePola, zadanie, dokument, false);
}

std::intptr_t tObliczeniaModulu::Formatuj(const tZadanieObliczen& zadanie) {
    if (!definicja_.SprawdzIOblicz)
        return 0;
    tPolaFormul pola(zadanie.Dane);
    Przygotuj(pola, zadanie);
    // If the entry is missing the answer is 0, and Zakoncz still runs, so the actions of an
    // earlier request are dropped.
    const std::intptr_t odpowiedz = Wejscia().FormatujPole(pola.Kontekst, zadanie);
    Zakoncz(pola);
    return odpowiedz;
}

void tObliczeniaModulu::SprawdzPole(const tZadanieObliczen& zadanie) {
    SprawdzWartosci(zadanie, zadanie.Pole);
}

void tObliczeniaModulu::SprawdzStronice(const tZadanieObliczen& zadanie) {
    // An empty optional selects all the values of the document.
    SprawdzWartosci(zadanie, {});
}

void tObliczeniaModulu::SprawdzWartosci(const tZadanieObliczen& zadanie, std::optional<int> tylkoPole) {
    if (!definicja_.SprawdzIOblicz)
        return;
    tPolaFormul pola(zadanie.Dane);
    Przygotuj(pola, zadanie);
    pola.SprawdzDokument(przeglad_);
    pola.Kontekst.Sprawdzanie = true;

    // Listed first: a rule that reads another form may have values come and go here.
    std::vector<int> sprawdzane(tylkoPole ? 1 : pola.Kontekst.Dostep.IloscWartosci);
    for (int indeks = 0; int& pole : sprawdzane)
        pole = tylkoPole ? *tylkoPole : pola.PoleNaIndeksie(indeks++);

    for (const int pole : sprawdzane) {
        int indeks = 0;
        // A text has no type of its own in the tables, and no reading of one.
        const bool maTyp = pola.WybierzPole(pole);
        // Comes before the test of the type, so that a NIP kept as a plain text is checked too.
        SprawdzGrzebien(pola, pole);
        // Besides telling whether the field is there, the search sets the index that the reading
        // below needs.
        if (!maTyp || !pola.SearchPole(pole, indeks))
            continue;
        pola.OdczytajWgTypu(indeks);
        definicja_.SprawdzIOblicz({pola, kopie_, 0, false, OpcjaObliczen});
    }
    // A check must not set off calculations, so the actions requested by the rules are discarded
    // before Zakoncz queues them. The messages of all the checked fields are kept.
    pola.Zlecenia.clear();
    Zakoncz(pola);
}

std::optional<tFormatPola> tObliczeniaModulu::FormatPola(int pole) {
    // Handle 0 means no document: the format comes from the form's own tables.
    tPolaFormul pola(0);
    Przygotuj(pola, {});
    return pola.WybierzPole(pole) ? std::optional(pola.Kontekst.Format) : std::nullopt;
}

const tOdczytyRegul& tObliczeniaModulu::OdczytyRegul() {
    if (odczytyRegul_)
        return *odczytyRegul_;
    std::vector<int> kolejnosc;
    for (const tZakres zakres : definicja_.KolejnoscObliczen) {
        // A range may run downwards: 5 to 3 yields 5, 4, 3. The loop stops one step past the end,
        // so the last field is included and a range from 7 to 7 yields 7.
        const int krok = zakres.Do < zakres.Od ? -1 : 1;
        for (int pole = zakres.Od; pole != zakres.Do + krok; pole += krok)
            kolejnosc.push_back(pole);
    }
    const auto regula = [&](int pole, tZapisOdczytow& zapis) {
        tPolaFormul pola(0);
        Przygotuj(pola, {});
        // From here on the reads are answered from the made-up state. Zakoncz is not called, so
        // messages and actions caused by invented values vanish with this local object.
        pola.Zapis = &zapis;
        pola.WybierzPole(pole);
        definicja_.SprawdzIOblicz({pola, kopie_, 0, zapis.Dokument(), OpcjaObliczen});
    };
    const auto jestKwota = [&](int pole) {
        const std::optional<tFormatPola> format = FormatPola(pole);
        return format && JestKwota(format->Typ);
    };
    return odczytyRegul_.emplace(kolejnosc, kopie_, regula, jestKwota);
}

std::optional<tKomunikat> tObliczeniaModulu::NastepnyKomunikat() {
    using enum tRodzajKomunikatu;
    // The lists are searched in order of weight, so an older notice waits behind a newer error.
    // Within one list the oldest message of the last document comes first, and those of other
    // documents stay.
    for (const tRodzajKomunikatu rodzaj : {Blad, Wazny, Zwykly, Informacja}) {
        tListaKomunikatow& lista = ListaKomunikatow(rodzaj);
        const auto znaleziony = std::ranges::find(lista, ostatniDokument_, &tKomunikatDokumentu::Dokument);
        if (znaleziony != lista.end()) {
            tKomunikat komunikat = std::move(znaleziony->Komunikat);
            lista.erase(znaleziony);
            return komunikat;
        }
    }
    return {};
}

std::optional<tDzialanie> tObliczeniaModulu::NastepneDzialanie() {
    if (kolejkaDzialan_.empty())
        return {};
    const tZlecenie zlecenie = kolejkaDzialan_.front();
    kolejkaDzialan_.pop_front();
    // Other actions leave the last range untouched.
    if (zlecenie.Dzialanie == tDzialanie::PrzeliczZakres)
        ostatniaLiczbaDzialania_ = zlecenie.Zakres;
    return zlecenie.Dzialanie;
}
