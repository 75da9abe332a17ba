/*
 * Runs the dialogs that concern the editor's current field: the jump to another field, the note
 * and the choice of a ready text. Each dialog lives inside WDialogu and leaves its result in a
 * local variable. The editor is changed only after WDialogu has returned, and a cancelled jump or
 * choice changes nothing.
 */
#include "formwin/polecenia/polecenia_pol.h"

#include "arvlib/controls/edytor_pola.h"
#include "arvlib/controls/okna.h"
#include "dialogs/pola/idz_do_pola.h"
#include "dialogs/pola/nota.h"
#include "dialogs/pola/wybor_opcji.h"
#include "formdoc/dokument/formularze.h"
#include "formwin/edycja/edycja_pol.h"
#include "formwin/widok/widok_formularza.h"

#include <optional>

namespace {

// May be null, which TekstyDoWyboru and MaNotatke check before they use it.
TFormularz* Dokument(const TEdycjaPol& edycja) {
    return ZywyFormularz(edycja.Widok().Dokument());
}

// An empty list stands for several cases alike: no live form, no current field, a field that is a
// checkbox, or a form with no texts for it.
QStringList TekstyDoWyboru(const TEdycjaPol& edycja) {
    const tBiezacePole& pole = edycja.Pole();
    const bool maEdytor = Dokument(edycja) && pole && !pole.JestKratka();
    return maEdytor ? Dokument(edycja)->DajListeWyboru(pole.Klucz.Pole) : QStringList();
}

} // namespace

void IdzDoPola(TEdycjaPol& edycja) {
    std::optional<TNrPola> cel;
    edycja.WDialogu([&] {
        const OknoModalne<Tform_idzDoPola> okno(AktywneOkno());
        okno->UstawFormularz(*Dokument(edycja), edycja.Pole().Klucz);
        if (okno->exec() == QDialog::Accepted)
            cel = okno->WybranePole();
    });
    if (cel)
        edycja.ZatwierdzPole(*cel);
}

bool MaNotatke(const TEdycjaPol& edycja) {
    const TFormularz* dokument = Dokument(edycja);
    return dokument && dokument->MaNotatke(dokument->NazwaPola(edycja.Pole().Klucz));
}

void PokazNotatke(TEdycjaPol& edycja) {
    // Remembered before the dialog opens, so that a note that appeared or vanished is noticed even
    // when the dialog was not accepted.
    const bool bylaNotatka = MaNotatke(edycja);
    bool przyjete = false;
    edycja.WDialogu([&] {
        const OknoModalne<Tform_nota> okno(AktywneOkno());
        okno->UstawFormularz(*Dokument(edycja));
        okno->PokazPole(edycja.Pole().Klucz);
        okno->UstawEdycje(edycja.Widok().Interaktywny());
        przyjete = okno->exec() == QDialog::Accepted;
    });
    // Placing the field anew shows or hides its note button.
    if (edycja.Pole() && (przyjete || MaNotatke(edycja) != bylaNotatka))
        edycja.ZatwierdzBiezace();
}

bool MaWyborTekstu(const TEdycjaPol& edycja) {
    return !TekstyDoWyboru(edycja).isEmpty();
}

void WybierzTekstPola(TEdycjaPol& edycja) {
    const QStringList teksty = TekstyDoWyboru(edycja);
    if (teksty.isEmpty() || !edycja.CzyEdycjaDozwolona())
        return;

    std::optional<QString> wybrany;
    edycja.WDialogu([&] {
        const OknoModalne<Tform_wyborOpcji> okno(AktywneOkno());
        okno->UstawOpcje(teksty);
        okno->ZaznaczWartosc(edycja.EdytorPola().Tekst());
        if (okno->exec() == QDialog::Accepted)
            wybrany = okno->WybranaWartosc();
    });
    if (wybrany) {
        edycja.EdytorPola().UstawTekst(*wybrany);
        // Typing then continues after the chosen text.
        edycja.EdytorPola().moveCursor(QTextCursor::End);
    }
}
