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

QString ZaznaczonyTekst(const TEdycjaPol& edycja) {
    const bool maEdytor = edycja.WidocznyPanel() && !edycja.Pole().JestKratka();
    return maEdytor ? edycja.EdytorPola().textCursor().selection().toPlainText() : QString();
}

/// To the end of the form; all of it for field 0.
tZakresSchowka ZakresOd(const TCustomFormul& dokument, TNrPola pole) {
    tZakresSchowka zakres = ZakresCalegoFormularza(dokument);
    if (pole.Pole != 0)
        zakres.Od = pole;
    return zakres;
}

void KopiujZakres(TCustomFormul& dokument, TNrPola biezace, tTrybKopiowania tryb) {
    const TNrPola glowne = dokument.PoleGlowne(biezace);
    const OknoModalne<Tform_CopyToClip> okno(AktywneOkno(), dokument,
                                             ZakresOd(dokument, glowne.Pole != 0 ? glowne : biezace), tryb);
    if (okno->exec() != QDialog::Accepted)
        return;
    QGuiApplication::clipboard()->setText(KopiujPola(dokument, okno->DajZakres(), okno->ZNumeramiPol()));
    if (tryb == tTrybKopiowania::Wytnij)
        UsunPola(dokument, okno->DajZakres());
}

} // namespace

void KopiujDoSchowka(bool wytnij, TOknoFormularza* okno) {
    if (!okno || (wytnij && !okno->Edycja().CzyEdycjaDozwolona()))
        return;
    TEdycjaPol& edycja = okno->Edycja();
    // The commit may rewrite the editor's text.
    const QString zaznaczony = ZaznaczonyTekst(edycja);
    if (!edycja.ZapiszBiezace())
        return;
    if (!zaznaczony.isEmpty())
        return QGuiApplication::clipboard()->setText(zaznaczony);

    const tTrybKopiowania tryb = wytnij ? tTrybKopiowania::Wytnij : tTrybKopiowania::Kopiuj;
    edycja.WDialogu([&] { KopiujZakres(*okno->Dokument(), edycja.Pole().Klucz, tryb); });
}

void WklejZeSchowka(TOknoFormularza* okno) {
    if (!okno || !okno->Edycja().CzyEdycjaDozwolona())
        return;
    TEdycjaPol& edycja = okno->Edycja();
    const QStringList linie = LinieSchowka(QGuiApplication::clipboard()->text());
    // Lines with numbers find their own fields, wherever the person happens to be.
    const TNrPola poczatek = LinieZNumerami(linie) ? TNrPola() : edycja.Pole().Klucz;
    if (linie.isEmpty() || !edycja.ZamknijEdytor())
        return;

    edycja.WDialogu([&] {
        TCustomFormul& dokument = *okno->Dokument();
        const OknoModalne<Tform_pasteFromClip> wybor(AktywneOkno(), dokument, ZakresOd(dokument, poczatek), linie);
        if (wybor->exec() == QDialog::Accepted)
            WklejPola(dokument, wybor->DajZakres(), linie);
    });
}
