/*
 * Fills a document from its module's base in a given folder, and finds other open copies of it.
 * WczytajFormularz opens the form and passes it to WczytajDokumentPodatnika, which sets the
 * taxpayer and calls WczytajDokument. An unreadable base is reported upwards through
 * NieczytelnyPlik.
 */
#include "formdoc/zapis/odczyt_dokumentow.h"

#include "formdoc/dokument/formularze.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/zapis/baza_formularzy.h"
#include "formdoc/zapis/dokument_w_bazie.h"

bool WczytajDokument(TFormularz& dokument, const QString& opis, const QString& sekcja, const QString& katalog) {
    dokument.UstawKatalog(katalog);
    dokument.UstawOpis(opis);
    dokument.KluczFormularza = sekcja;
    std::unique_ptr<tBaza> baza = OtworzBazeModulu(katalog, dokument.DajParamFormul().NazwaZbioruDLL);
    dokument.NieczytelnyPlik = baza->Nieczytelny() ? baza->FileName() : QString();
    if (baza->Nieczytelny())
        return false;

    WczytajZBazy(dokument, *baza);
    baza.reset();
    dokument.PoOdczycie();
    // Cleared last, so that a change made by PoOdczycie does not leave a document just read marked
    // as edited.
    dokument.Dane().Zmieniony = false;
    return dokument.ZBazy;
}

bool WczytajDokumentPodatnika(TFormularz& formularz, int podatnik, int rok) {
    formularz.UstawNrPodatnika(podatnik);
    WczytajDokument(formularz, {}, formularz.KluczFormularza, KatalogRoku(podatnik, rok, true));
    // The answer of WczytajDokument is not enough here: it is also false for a document never
    // saved, which is fine for a new one.
    if (formularz.NieczytelnyPlik.isEmpty())
        return true;
    ZwolnijFormularz(&formularz);
    return false;
}

TFormularz* WczytajFormularz(const QString& modul, const QString& klucz, int podatnik, int rok) {
    TFormularz* formularz = OtworzFormularz(modul, klucz);
    // On false the document is already freed, so its pointer must not be passed on.
    return formularz && WczytajDokumentPodatnika(*formularz, podatnik, rok) ? formularz : nullptr;
}

QList<TFormularz*> PodobneDokumenty(const TFormularz& dokument) {
    QList<TFormularz*> podobne;
    for (TFormularz* inny : ListaFormularzy()) {
        if (inny != &dokument && inny->NrPodatnika() == dokument.NrPodatnika() &&
            inny->NazwaFormularza == dokument.NazwaFormularza && inny->KluczFormularza == dokument.KluczFormularza &&
            inny->RokFormularza() == dokument.RokFormularza())
            podobne << inny;
    }
    return podobne;
}
