/*
 * Opens the dialogs for display parameters, the tax scale and the ZUS rates, and carries accepted
 * changes into the open documents. Each one first commits what is being typed and opens nothing
 * when that is refused. After new parameters or rates, a document in editing is recalculated where
 * needed, and then its views are refreshed.
 */
#include "formwin/polecenia/ustawienia_formularza.h"

#include "arvlib/controls/okna.h"
#include "dialogs/parametry/parametry_formularza.h"
#include "dialogs/stawki/skala_podatkowa.h"
#include "dialogs/stawki/stawki_zus.h"
#include "formdoc/dokument/formularze.h"
#include "formdoc/program/katalogi.h"
#include "formwin/edycja/edycja_pol.h"
#include "formwin/okna_formularzy.h"
#include "formwin/okno_formularza.h"

namespace {

/// These decide how a value is written, so only a calculation shows them; the others need just a paint.
constexpr TParametryFormul parametryObliczen =
    pwZeraKwotWidoczne | pwZeraNumerowWidoczne | pwodstepyMiedzyTys | pwZakanczanieKwotBezDec | pwWyswOblWPomCzesciach;

void ZastosujParametry(const Tform_paramFormul& wybor, TCustomFormul& dokument) {
    TParamFormul& param = dokument.DajParamFormul();
    // Copied before PrzeniesDo overwrites it. The XOR below keeps just the flags that changed: if
    // only pwodstepyMiedzyTys was switched, that one bit remains, it is in parametryObliczen, and
    // the document is recalculated. A changed flag outside that set leads to a repaint alone.
    const TParametryFormul poprzednie = param.Parametry();
    wybor.PrzeniesDo(param);
    dokument.PrzedObliczeniem();
    if (dokument.Edycja && (poprzednie ^ param.Parametry()).testAnyFlags(parametryObliczen))
        dokument.ObliczCaly();
    OdswiezWidokiFormularza(&dokument);
}

int RokDokumentu(const TCustomFormul& dokument) {
    // The form's own year counts when it is above zero; otherwise the document's year is used.
    const int rok = dokument.RokFormularza();
    return rok > 0 ? rok : dokument.DajRok();
}

} // namespace

void PokazParametryFormularza(TOknoFormularza& okno) {
    if (!okno.Edycja().ZapiszBiezace())
        return;
    okno.Edycja().WDialogu([dokument = okno.Dokument()] {
        const OknoModalne<Tform_paramFormul> wybor(*dokument, AktywneOkno());
        if (wybor->exec() != QDialog::Accepted)
            return;
        // Each document has its own copy of the settings, and a stale one would later be saved over these.
        for (TFormularz* otwarty : ListaFormularzy()) {
            // The magnifier time goes to every open document, the remaining parameters only to
            // those of the same form.
            otwarty->DajParamFormul().CzasDlaLupy = wybor->DajCzasDlaLupy();
            if (otwarty->NazwaFormularza == dokument->NazwaFormularza)
                ZastosujParametry(*wybor, *otwarty);
        }
        // Saved once, after all the copies have been brought into line.
        dokument->DajParamFormul().Zapisz();
    });
}

void PokazSkalePodatkowa(TCustomFormul* dokument) {
    if (!ZatwierdzEdycjeOkien(dokument, true))
        return;
    const bool jest = JestFormularz(dokument);
    const int rok = jest ? RokDokumentu(*dokument) : rokPodatkowy;
    // Without a document, the thousands are spaced.
    const bool odstepyTysiecy = !jest || dokument->DajParamFormul().JestParametr(pwodstepyMiedzyTys);
    OknoModalne<Tform_strukPodDoch>(rok, odstepyTysiecy, AktywneOkno())->exec();
}

void PokazStawkiZUS(TCustomFormul* dokument) {
    if (!ZatwierdzEdycjeOkien(dokument, true))
        return;
    TFormularz* const formularz = ZywyFormularz(dokument);
    if (!formularz) {
        OknoModalne<Tform_stawkiZUS>(tMiesiacRoku(), 0, 0, AktywneOkno())->exec();
        return;
    }

    const tMiesiacRoku okres{RokDokumentu(*formularz), formularz->DajMiesiac()};
    // A worker is passed only when the document has exactly one. With three workers there is no
    // single choice, and 0 goes to the dialog, as it does for none.
    const int pracownik = formularz->IlePracownikow() == 1 ? formularz->NrPracownika(0) : 0;
    const OknoModalne<Tform_stawkiZUS> stawki(okres, formularz->NrPodatnika(), pracownik, AktywneOkno());
    // Runs at each save while the dialog is still open, and the connection ends with the dialog.
    // The rates have to be loaded before the calculation that uses them.
    QObject::connect(&*stawki, &Tform_stawkiZUS::Zapisano, [formularz] {
        formularz->WczytajStawkiZUS();
        if (formularz->Edycja)
            formularz->ObliczCaly();
        OdswiezWidokiFormularza(formularz);
    });
    stawki->exec();
}
