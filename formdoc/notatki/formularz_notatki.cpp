// A document's notes, and the files of those that it shares.

#include "formdoc/dokument/formularz.h"

#include "arvlib/core/baza.h"
#include "formdoc/dokument/formularze.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/program/pliki.h"

using enum tZakresNotatki;

namespace {

// The document's own notes are missing from this list, so neither loading nor saving here touches
// them.
constexpr std::array zakresyWspolne{Podatnik, Wszystkie};

QString KatalogNotatek(tZakresNotatki zakres, int podatnik) {
    return zakres == Podatnik ? KatalogPodatnika(podatnik) : KatalogDanychWspolnych();
}

tBaza PlikNotatek(const QString& katalog) {
    return {katalog, "notatki", "dta"};
}

struct tZmienioneNotatki {
    QString Sekcja;
    TSekcjaNotatek* Notatki;
};

// Applies the changes of several sections to one freshly opened file and writes it once. A section
// forgets its changes only after the write has succeeded, so after any failure they stay marked
// and the next save tries them again.
bool Utrwal(const QString& katalog, const QList<tZmienioneNotatki>& zmienione) {
    if (!UtworzKatalogi(katalog))
        return false;
    tBaza plik = PlikNotatek(katalog);
    if (plik.Nieczytelny())
        return false;
    for (const auto& [sekcja, notatki] : zmienione)
        notatki->ZapiszZmiany(plik, sekcja);
    if (!plik.ZapiszAlboPorzuc())
        return false;
    for (const auto& [sekcja, notatki] : zmienione)
        notatki->OdnotujZapis();
    return true;
}

} // namespace

void TFormularz::UstawNotatke(const QString& nazwa, const tNotatka& notatka) {
    notatki_.Ustaw(nazwa, notatka);
    Dane().ZaznaczZmiane();
}

void TFormularz::WczytajNotatkiWspolne() {
    // Wczytaj empties a section first, so shared changes that were not yet saved are lost here.
    for (const tZakresNotatki zakres : zakresyWspolne)
        notatki_[zakres].Wczytaj(PlikNotatek(KatalogNotatek(zakres, nrPodatnika_)), NazwaFormularza);
}

bool TFormularz::ZapiszNotatkiWspolne(const QList<TFormularz*>& dokumenty) {
    // Grouped by directory, so that documents sharing a notes file change it in one go. The lists
    // point into the documents, which must outlive this call. If two of them changed the same note
    // of the same form, the later one in the list wins.
    std::map<QString, QList<tZmienioneNotatki>> wgKatalogow;
    for (TFormularz* dokument : dokumenty) {
        for (const tZakresNotatki zakres : zakresyWspolne) {
            if (TSekcjaNotatek& notatki = dokument->notatki_[zakres]; notatki.Zmieniona())
                wgKatalogow[KatalogNotatek(zakres, dokument->nrPodatnika_)].append(
                    {dokument->NazwaFormularza, &notatki});
        }
    }
    bool wszystkie = true;
    // The operator &= still calls Utrwal after a failure, so one bad directory does not keep the
    // others from being saved.
    for (const auto& [katalog, zmienione] : wgKatalogow)
        wszystkie &= Utrwal(katalog, zmienione);
    return wszystkie;
}

void TFormularz::RozeslijNotatkiWspolne() const {
    for (TFormularz* inny : ListaFormularzy()) {
        if (inny == this || inny->NazwaFormularza != NazwaFormularza)
            continue;
        // Taken over notes count as changed in the other document as well, so either document can
        // save them.
        inny->notatki_[Wszystkie].PrzejmijZmiany(notatki_[Wszystkie]);
        if (inny->nrPodatnika_ == nrPodatnika_)
            inny->notatki_[Podatnik].PrzejmijZmiany(notatki_[Podatnik]);
    }
}
