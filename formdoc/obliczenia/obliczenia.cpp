/*
 * Runs a document's calculation by asking its module about the fields, sheet by sheet, in
 * conversations opened for each step. Oblicz recalculates the values, inside the set's own update
 * if there is a set, and then sums the document up. Between the two, stan_ carries the changed
 * fields, which the summing up compares with the module's results to find values typed over
 * calculated ones. Recalculating marks the messages as out of date and Podsumuj makes them current
 * again, so PrzeliczZalezne has to be followed by it.
 */
#include "formdoc/obliczenia/obliczenia.h"

#include "formdoc/dane/haki_zestawu.h"
#include "formdoc/dokument/custom_formul.h"

#include <QScopeGuard>

#include <numeric>

namespace {

/// The part of a range that lies on one sheet; none when the range does not reach that sheet.
std::optional<tZakresPol> ZakresNaStronicy(const tZlecenieObliczen& zlecenie, int stronica) {
    // An order from field 5 of sheet 1 to field 8 of sheet 3 gives nothing for sheet 0, the range
    // from 5 on for sheet 1, a range open on both sides for sheet 2 and the range up to 8 for
    // sheet 3.
    const bool odKazdej = zlecenie.Od.Stronica == wszystkieStronice;
    const bool doKazdej = zlecenie.Do.Stronica == wszystkieStronice;
    if ((!odKazdej && stronica < zlecenie.Od.Stronica) || stronica > zlecenie.Do.Stronica)
        return {};
    tZakresPol zakres;
    if (odKazdej || stronica == zlecenie.Od.Stronica)
        zakres.Od = zlecenie.Od.Pole;
    if (doKazdej || stronica == zlecenie.Do.Stronica)
        zakres.Do = zlecenie.Do.Pole;
    return zakres;
}

} // namespace

TObliczenia::TObliczenia(TCustomFormul& formularz)
    : formularz_(formularz), stan_{.Nadpisane = TPolaNadpisane(formularz.Dane().Nadpisane)} {}

bool TObliczenia::Czynne() const {
    return formularz_.ModulZaladowany() && !formularz_.ObliczeniaWstrzymane;
}

int TObliczenia::IloscStronic() const {
    return formularz_.Dane().IloscStronic();
}

bool TObliczenia::Oblicz(const tZlecenieObliczen& zlecenie) {
    if (!Czynne())
        return false;
    // No listener may free the document under us.
    const TPodniesienie uzycie(formularz_.Uzycia);
    // The list works as a stack: whatever this call adds is cut off on leaving, while the entries
    // of a calculation around it stay.
    const qsizetype wObliczeniuPrzed = stan_.PolaWObliczeniu.size();
    const auto zwolnij = qScopeGuard([&] { stan_.PolaWObliczeniu.resize(wObliczeniuPrzed); });
    if (zlecenie.Wpisane) {
        stan_.PolaWObliczeniu << zlecenie.Zmienione;
        stan_.Zmienione << zlecenie.Zmienione;
    }

    bool zmiana = false;
    const auto przelicz = [&] {
        zmiana = !zlecenie.TylkoSprawdz && PrzeliczWartosci(zlecenie);
        // The request is cleared as it is read, so it leads to one extra pass and not to another
        // in a later calculation.
        if (zlecenie.Wpisane && std::exchange(stan_.WpisaneDoObliczenia, false)) {
            // In a pass of its own, so that nothing is worked back from the corrected value.
            stan_.PolaWObliczeniu.resize(wObliczeniuPrzed);
            zmiana |= PrzeliczWartosci({.Od = zlecenie.Zmienione, .Do = zlecenie.Zmienione});
        }
    };
    // A set receives the recalculation as a callback and runs it within its own update; the steps
    // below wait until that has returned.
    if (THakiZestawu* zestaw = formularz_.Dane().Zestaw)
        zestaw->Aktualizuj(formularz_, przelicz);
    else
        przelicz();

    // This looks at every field and empties stan_.Zmienione, so Podsumuj has no single fields left
    // to compare.
    if (zlecenie.TylkoSprawdz)
        OdnotujWszystkieNadpisane();
    Podsumuj(zlecenie.Zmienione);
    return zmiana;
}

bool TObliczenia::PrzeliczWartosci(const tZlecenieObliczen& zlecenie) {
    TRozmowa rozmowa(formularz_, zagniezdzenie_, zlecenie.Zmienione);
    komunikatyAktualne_ = false;
    bool zmiana = false;
    for (int stronica = 0; stronica < IloscStronic(); ++stronica) {
        const std::optional<tZakresPol> zakres = ZakresNaStronicy(zlecenie, stronica);
        // Once a sheet has changed, each later one is recalculated whole, even beyond the ordered
        // range. With three sheets and an order for sheet 0 only, a change there also brings in
        // sheets 1 and 2; without a change they are skipped.
        if (!zakres && !zmiana)
            continue;
        const tMiejsca miejsca = rozmowa.Kolejnosc().Miejsca(zakres.value_or(tZakresPol()));
        const bool poWpisie = zlecenie.Wpisane && zlecenie.Zmienione.Stronica == stronica;

        TPrzeliczenie przeliczenie(rozmowa, stan_, stronica);
        // The typed text is formatted before the calculation reads the sheet.
        if (poWpisie)
            przeliczenie.Formatuj(zlecenie.Zmienione.Pole);
        for (int miejsce = miejsca.Od; zlecenie.FormatujZakres && miejsce < miejsca.Koniec; ++miejsce)
            przeliczenie.Formatuj(rozmowa.Kolejnosc()[miejsce]);
        przeliczenie.Wykonaj(miejsca, poWpisie ? std::optional(zlecenie.Zmienione.Pole) : std::nullopt);
        zmiana |= przeliczenie.ZmieniloWartosci();
    }
    return zmiana;
}

void TObliczenia::PrzeliczZalezne(const QList<tZakresPol>& zakresy) {
    if (!Czynne() || zakresy.isEmpty())
        return;
    const TKolejnoscObliczen kolejnosc = KolejnoscObliczen(formularz_);
    // The merged range also takes in what lies between: in the plain number order, 5 to 7 and 20
    // to 22 become 5 to 22.
    const tZakresPol zakres = std::accumulate(zakresy.begin(), zakresy.end(), zakresy.first(),
                                              [&](tZakresPol a, tZakresPol b) { return kolejnosc.Polacz(a, b); });
    if (zakresy.contains(tZakresPol()))
        PrzeliczWartosci({});
    else
        PrzeliczWartosci({.Zmienione = IdPola(zakres.Od), .Od = IdPola(zakres.Od), .Do = IdPola(zakres.Do)});
}

void TObliczenia::Formatuj(const QList<TNrPola>& pola) {
    if (!Czynne() || pola.isEmpty())
        return;
    TRozmowa rozmowa(formularz_, zagniezdzenie_, zadnePole);
    for (const TNrPola pole : pola) {
        // Fields on sheets that the document does not have are passed over.
        if (pole.Stronica < IloscStronic())
            TPrzeliczenie(rozmowa, stan_, pole.Stronica).Formatuj(pole.Pole);
    }
}

void TObliczenia::OdnotujWszystkieNadpisane() {
    if (!Czynne())
        return;
    stan_.Zmienione.clear();
    TRozmowa rozmowa(formularz_, zagniezdzenie_, zadnePole);
    for (int stronica = 0; stronica < IloscStronic(); ++stronica) {
        rozmowa.Rozpocznij(stronica);
        for (int miejsce = 0; miejsce < rozmowa.Kolejnosc().Dlugosc(); ++miejsce) {
            const TNrPola klucz = rozmowa.Klucz(rozmowa.Kolejnosc()[miejsce]);
            // The module's result is only compared here, not put into the field. A field with
            // several places is noted at each of them, so its last place decides.
            stan_.Nadpisane.Odnotuj(formularz_, klucz, rozmowa.ZapytajOMiejsce(tKodModulu::Oblicz, miejsce));
        }
    }
}

/// Besides the typed field, those that were worked back from it may differ from their usual results.
void TObliczenia::OdnotujNadpisane(const QSet<TNrPola>& pola) {
    if (pola.isEmpty())
        return;
    TRozmowa rozmowa(formularz_, zagniezdzenie_, zadnePole);
    for (int stronica = 0; stronica < IloscStronic(); ++stronica) {
        rozmowa.Rozpocznij(stronica);
        for (const TNrPola klucz : pola) {
            if (klucz.Stronica == stronica)
                stan_.Nadpisane.Odnotuj(formularz_, klucz, rozmowa.Zapytaj(tKodModulu::Oblicz, klucz.Pole));
        }
    }
}

void TObliczenia::Podsumuj(TNrPola zmienione) {
    if (!Czynne())
        return;
    // The set is taken out and left empty, so these fields are not compared again at the next
    // summing up.
    OdnotujNadpisane(std::exchange(stan_.Zmienione, {}));
    {
        // The inner block ends this conversation before the listeners are told. By then the
        // messages are also marked as current, so a listener that asks gets the right answer.
        TRozmowa rozmowa(formularz_, zagniezdzenie_, zmienione);
        formularz_.Komunikaty.clear();
        polaObliczone_.clear();
        for (int stronica = 0; stronica < IloscStronic(); ++stronica)
            SprawdzStronice(rozmowa, stronica);
    }
    komunikatyAktualne_ = true;
    formularz_.PowiadomOBledach();
    formularz_.PowiadomOObliczeniu();
}

void TObliczenia::SprawdzStronice(TRozmowa& rozmowa, int stronica) {
    rozmowa.PominKomunikaty();
    rozmowa.Rozpocznij(stronica);
    for (int miejsce = 0; miejsce < rozmowa.Kolejnosc().Dlugosc(); ++miejsce) {
        // It is the presence of a result that counts, so a field whose result is an empty text is
        // also a calculated one.
        if (rozmowa.ZapytajOMiejsce(tKodModulu::SprawdzObliczone, miejsce).Wynik)
            polaObliczone_ << rozmowa.Klucz(rozmowa.Kolejnosc()[miejsce]);
    }
    rozmowa.Zapytaj(tKodModulu::SprawdzStronice, 0);
    // An empty range stands for all places of the order.
    OdnowTekstyDodatkowe(rozmowa, rozmowa.Kolejnosc().Miejsca({}));
    rozmowa.OdbierzKomunikaty(formularz_.Komunikaty);
}

// Renews second texts and collects messages for the ordered sheets without recalculating any
// value, so the result tells only of changed second texts.
bool TObliczenia::Kontroluj(const tZlecenieObliczen& zlecenie) {
    if (!Czynne())
        return false;
    bool zmiana = false;
    {
        TRozmowa rozmowa(formularz_, zagniezdzenie_, zlecenie.Zmienione);
        for (int stronica = 0; stronica < IloscStronic(); ++stronica) {
            if (const std::optional<tZakresPol> zakres = ZakresNaStronicy(zlecenie, stronica)) {
                rozmowa.Rozpocznij(stronica);
                zmiana |= OdnowTekstyDodatkowe(rozmowa, rozmowa.Kolejnosc().Miejsca(*zakres));
                rozmowa.OdbierzKomunikaty(formularz_.Komunikaty);
            }
        }
    }
    formularz_.PowiadomOBledach();
    return zmiana;
}

/// A module may name further ranges, which are renewed too but cannot name others.
bool TObliczenia::OdnowTekstyDodatkowe(TRozmowa& rozmowa, tMiejsca miejsca, bool zDalszymi) {
    // That is how a module without second texts answers.
    if (rozmowa.Zapytaj(tKodModulu::PoZmianiePola, 0).KoniecPol)
        return false;

    bool zmiana = false;
    for (int miejsce = miejsca.Od; miejsce < miejsca.Koniec; ++miejsce) {
        const quint16 pole = rozmowa.Kolejnosc()[miejsce];
        const tOdpowiedzModulu odpowiedz = rozmowa.Zapytaj(tKodModulu::PoZmianiePola, pole);
        zmiana |= formularz_.Dane().UstawTekstDodatkowy(rozmowa.Klucz(pole), odpowiedz.Wynik);
        // The false stops the descent after one level: if field 10 names the range 20 to 25, those
        // are renewed, but ranges that field 20 names are ignored.
        for (const tZakresPol dalszy : zDalszymi ? odpowiedz.DoPrzeliczenia : QList<tZakresPol>())
            zmiana |= OdnowTekstyDodatkowe(rozmowa, rozmowa.Kolejnosc().Miejsca(dalszy), false);
        // In number order nothing follows the last field, so an end reported at 40 spares the
        // rest. A list given by the module may still hold lower numbers further on, so it is
        // followed to its end.
        if (odpowiedz.KoniecPol && !rozmowa.Kolejnosc().PodanaPrzezModul())
            break;
    }
    return zmiana;
}

int TObliczenia::SprawdzPole(TNrPola klucz) {
    if (!Czynne() || klucz.Stronica >= IloscStronic())
        return 0;
    TRozmowa rozmowa(formularz_, zagniezdzenie_, klucz);
    rozmowa.Rozpocznij(klucz.Stronica);
    rozmowa.PominKomunikaty();
    rozmowa.Zapytaj(tKodModulu::SprawdzPole, klucz.Pole);
    // The messages of the whole document give way to those of this one field, which is why they no
    // longer count as current.
    formularz_.Komunikaty.clear();
    komunikatyAktualne_ = false;
    rozmowa.OdbierzKomunikaty(formularz_.Komunikaty);
    return static_cast<int>(formularz_.Komunikaty.size());
}
