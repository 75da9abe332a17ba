/*
 * Carries out what the rest of the program asks of form windows: storing edits, saving, titling,
 * repainting and going to a field. A window pointer is looked up in the list before it is used,
 * and a document pointer first serves to find its windows or views, so a closed one leads to no
 * work.
 */
#include "formwin/okna_formularzy.h"

#include "formdoc/dokument/formularze.h"
#include "formdoc/zestaw/zapis_zestawu.h"
#include "formwin/boards/okno_plansz.h"
#include "formwin/edycja/edycja_pol.h"
#include "formwin/lista_okien.h"
#include "formwin/okno_formularza.h"
#include "formwin/widok/widok_formularza.h"

bool ZatwierdzEdycjeOkien(TCustomFormul* dokument, bool pytaj) {
    TOknoFormularza* okno = ZnajdzOknoFormularza(dokument);
    if (!okno)
        return true;
    const tPrzyBledzie przyBledzie = pytaj ? tPrzyBledzie::Pytaj : tPrzyBledzie::Porzuc;
    // The document's own editor is closed first; if that is refused, the other windows of the set
    // are not touched.
    return okno->Edycja().ZamknijEdytor(przyBledzie) && ZapiszEdytoryZestawu(*okno, przyBledzie);
}

bool ZapiszOkno(TOknoFormularza* okno) {
    // Typed text is stored before the save, or the file would lack it. A refusal at either step
    // leaves the titles as they are.
    if (!JestOknoFormularza(okno) || !ZapiszEdytoryZestawu(*okno) || !ZapiszFormularzIZestaw(okno->Dokument()))
        return false;
    for (const TOknoFormularza* czlonek : OknoZZestawem(*okno))
        UstawTytulOkien(czlonek->Dokument(), {});
    return true;
}

QString TytulOknaFormularza(const QString& prefiks, const QString& opis) {
    // Any prefix contains an empty description, so no separator is left hanging; "A" with "B"
    // gives "A : B".
    if (prefiks.contains(opis))
        return prefiks;
    return prefiks.isEmpty() ? opis : prefiks + " : " + opis;
}

void UstawTytulOkien(TCustomFormul* dokument, const QString& prefiks) {
    for (TOknoFormularza* okno : OknaFormularza(dokument)) {
        const QString tytul = TytulOknaFormularza(prefiks, dokument->DajOpis());
        okno->setWindowTitle(tytul.isEmpty() ? dokument->DajParamFormul().NazwaFormularza : tytul);
    }
}

void PrzerysujOkno(TOknoFormularza* okno) {
    if (JestOknoFormularza(okno))
        okno->Widok().Przerysuj();
}

void OdswiezOknaZestawu(TOknoFormularza* okno) {
    if (JestOknoFormularza(okno))
        okno->Widok().OdswiezZestaw();
}

void OdswiezOkno(TOknoFormularza* okno) {
    if (JestOknoFormularza(okno))
        okno->Widok().Odswiez();
}

void OdswiezWidokiFormularza(const TCustomFormul* dokument) {
    for (TWidokFormularza* widok : WidokiDokumentu(dokument))
        widok->Odswiez();
}

void IdzDoPolaKomunikatu(TNrPola pole, TCustomFormul* dokument, TOknoFormularza* okno) {
    // `okno` is only compared here, so a window closed meanwhile is replaced by the document's
    // first one.
    if (!OknaFormularza(dokument).contains(okno))
        okno = ZnajdzOknoFormularza(dokument);
    if (!okno)
        return;
    if (Tform_planszeFormul* plansze = PlanszeOkna(okno); plansze && plansze->IdzDoPola(pole))
        return;
    okno->Aktywuj();
    okno->Edycja().ZatwierdzPole(pole);
}
