/*
 * Copies, cuts and pastes field values through the system clipboard. Copying commits the typed
 * value, then takes either the text selected in the editor or a range chosen in a dialog. Pasting
 * splits the clipboard into lines, closes the editor and lets a dialog choose the range to fill.
 * Both dialogs are prepared and run by ZapytajOZakres.
 */
#include "formwin/polecenia/polecenia_schowka.h"

#include "arvlib/controls/edytor_pola.h"
#include "arvlib/controls/okna.h"
#include "dialogs/pola/zakres_schowka.h"
#include "formdoc/dokument/custom_formul.h"
#include "formwin/edycja/edycja_pol.h"
#include "formwin/okno_formularza.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextDocumentFragment>

namespace {

// Empty when the editor is not showing or the field is a checkbox, which sends the copy command to
// the range dialog.
QString ZaznaczonyTekst(const TEdycjaPol& edycja) {
    const bool maEdytor = edycja.WidocznyPanel() && !edycja.Pole().JestKratka();
    return maEdytor ? edycja.EdytorPola().textCursor().selection().toPlainText() : QString();
}

/// Offers the range from that field to the end of the form; all of it for field 0.
bool ZapytajOZakres(TOknoZakresu& okno, const TCustomFormul& dokument, TNrPola od) {
    okno.UstawFormularz(dokument);
    if (od.Pole != 0)
        okno.UstawPole(tKoniecZakresu::Od, od);
    return okno.exec() == QDialog::Accepted;
}

void KopiujZakres(TCustomFormul& dokument, TNrPola biezace, bool wytnij) {
    const OknoModalne<Tform_CopyToClip> okno(AktywneOkno());
    okno->UstawTryb(wytnij);
    if (!ZapytajOZakres(*okno, dokument, dokument.PoleNaStronie(biezace)))
        return;
    // The text reaches the clipboard before the same range is emptied below; the other order would
    // copy blank fields.
    QGuiApplication::clipboard()->setText(KopiujPola(dokument, okno->DajZakres(), okno->ZNumeramiPol()));
    if (wytnij)
        UsunPola(dokument, okno->DajZakres());
}

} // namespace

void KopiujDoSchowka(bool wytnij, TOknoFormularza* okno) {
    // Copying is allowed in a form that cannot be edited; only cutting needs the permission.
    if (!okno || (wytnij && !okno->Edycja().CzyEdycjaDozwolona()))
        return;
    TEdycjaPol& edycja = okno->Edycja();
    // The commit may rewrite the editor's text.
    const QString zaznaczony = ZaznaczonyTekst(edycja);
    if (!edycja.ZapiszBiezace())
        return;
    if (zaznaczony.isEmpty())
        edycja.WDialogu([&] { KopiujZakres(*okno->Dokument(), edycja.Pole().Klucz, wytnij); });
    else
        QGuiApplication::clipboard()->setText(zaznaczony);
}

void WklejZeSchowka(TOknoFormularza* okno) {
    if (!okno || !okno->Edycja().CzyEdycjaDozwolona())
        return;
    TEdycjaPol& edycja = okno->Edycja();
    const QStringList linie = LinieSchowka(QGuiApplication::clipboard()->text());
    // Lines with numbers find their own fields, wherever the person happens to be.
    const TNrPola poczatek = LinieZNumerami(linie) ? TNrPola() : edycja.Pole().Klucz;
    // The empty clipboard is tested first, so that it leaves the editor open. The starting field
    // has been read above, while the editor still holds it.
    if (linie.isEmpty() || !edycja.ZamknijEdytor())
        return;

    edycja.WDialogu([&] {
        TCustomFormul& dokument = *okno->Dokument();
        const OknoModalne<Tform_pasteFromClip> wybor(AktywneOkno(), linie);
        if (ZapytajOZakres(*wybor, dokument, poczatek))
            WklejPola(dokument, wybor->DajZakres(), linie);
    });
}
