// A document's notes, and the files of those that it shares.

#include "formdoc/dokument/formularz.h"

#include "arvlib/core/baza.h"
#include "formdoc/dokument/formularze.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/program/pliki.h"

using enum tZakresNotatki;

namespace {

constexpr std::array zakresyWspolne{Podatnik, Wszystkie};

QString KatalogNotatek(tZakresNotatki zakres, int podatnik) {
    return zakres == Podatnik ? KatalogPodatnika(podatnik) : KatalogDanychWspolnych();
}

tBaza PlikNotatek(const QString& katalog) {
    return {katalog, "notatki", "dta"};
}

} // namespace

void TFormularz::UstawNotatke(const QString& nazwa, const tNotatka& notatka) {
    notatki_.Ustaw(nazwa, notatka);
    Dane().Zmieniony = true;
}

void TFormularz::WczytajNotatkiWspolne() {
    for (const tZakresNotatki zakres : zakresyWspolne)
        notatki_[zakres].Wczytaj(PlikNotatek(KatalogNotatek(zakres, nrPodatnika_)), NazwaFormularza);
}

bool TFormularz::ZapiszNotatkiWspolne() {
    for (const tZakresNotatki zakres : zakresyWspolne) {
        if (!notatki_[zakres].Zmieniona())
            continue;
        const QString katalog = KatalogNotatek(zakres, nrPodatnika_);
        if (!UtworzKatalogi(katalog))
            return false;
        tBaza plik = PlikNotatek(katalog);
        if (!notatki_[zakres].UtrwalZmiany(plik, NazwaFormularza))
            return false;
    }
    return true;
}

void TFormularz::RozeslijNotatkiWspolne() const {
    for (TFormularz* inny : ListaFormularzy()) {
        if (inny == this || inny->NazwaFormularza != NazwaFormularza)
            continue;
        inny->notatki_[Wszystkie].PrzejmijZmiany(notatki_[Wszystkie]);
        if (inny->nrPodatnika_ == nrPodatnika_)
            inny->notatki_[Podatnik].PrzejmijZmiany(notatki_[Podatnik]);
    }
}
