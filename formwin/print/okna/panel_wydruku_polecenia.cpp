// What the buttons of TPanelWydruku do: each opens a small dialog and hands its answer to the engine.

#include "formwin/print/okna/panel_wydruku.h"

#include "arvlib/controls/okna.h"
#include "dialogs/kolory.h"
#include "formwin/print/okna/korekta_wielkosci.h"
#include "formwin/print/okna/parametry_drukarki.h"
#include "formwin/print/okna/przesuniecie_drugiej.h"
#include "formwin/print/okna/test_marginesow.h"
#include "formwin/print/okna/widok_wydruku.h"
#include "platform/message_box.h"

void TPanelWydruku::TestujMarginesy() {
    wydruk_.PrzelaczDrukarke();
    const OknoModalne<Tform_testMarginesow> okno(this);
    okno->UstawMarginesy(wydruk_.Ustawienia().Marginesy);
    if (okno->exec() != QDialog::Accepted)
        return;
    // Accepted margins are saved right here and do not wait for the dialog's own apply or print
    // button.
    wydruk_.UstawMarginesy(okno->DajMarginesy());
    wydruk_.ZapiszUstawienia();
}

void TPanelWydruku::WybierzKolory() {
    const QList<QColor> formularza = wydruk_.KoloryFormularza();
    const OknoModalne<Tform_kolory> okno(this);
    for (int numer = 1; numer <= formularza.size(); ++numer) {
        // Colours are numbered from 1 while the list starts at 0, so colour 1 is formularza[0].
        // The form's own colours are only handed over; the Biezace list is the one read back after
        // acceptance.
        okno->UstawKolor(numer, tListaKolorow::Modulu, formularza[numer - 1].rgb());
        okno->UstawKolor(numer, tListaKolorow::Biezace, wydruk_.KolorWydruku(numer).rgb());
    }
    if (okno->exec() != QDialog::Accepted)
        return;
    for (int numer = 1; numer <= formularza.size(); ++numer)
        wydruk_.UstawKolorWydruku(numer, okno->DajKolor(numer, tListaKolorow::Biezace));
}

void TPanelWydruku::UstawSterownik() {
    wydruk_.PokazUstawieniaSterownika(this);
}

void TPanelWydruku::UstawParametryDrukarki() {
    const OknoModalne<Tform_parametryDrukarki> okno(this);
    okno->UstawOpcje(wydruk_.Ustawienia().Sterownik);
    if (okno->exec() == QDialog::Accepted)
        wydruk_.UstawOpcjeSterownika(okno->DajOpcje());
}

void TPanelWydruku::PowiekszPodglad() {
    // The temporary window lives to the end of the statement, that is, until exec() returns. It
    // works on the same engine as the panel.
    OknoModalne<TForm_widokWydruku>(wydruk_, this)->exec();
}

void TPanelWydruku::KorygujWielkosc() {
    // The first page to be printed gives the size by which the dialog turns percentages into
    // millimetres. The correction is kept as percentages, so on a page of another size it amounts
    // to other millimetres.
    const QSize strona = wydruk_.DajMinMax(wydruk_.DajParametr(tParametrWydruku::OdStrony)).size();
    const OknoModalne<Tform_korektaWielkosci> okno(strona, this);
    okno->UstawKorekte(wydruk_.Korekta().SkalaX, wydruk_.Korekta().SkalaY);
    if (okno->exec() == QDialog::Accepted)
        wydruk_.UstawKorekteWielkosci(okno->DajKorekteX(), okno->DajKorekteY());
}

void TPanelWydruku::PrzesunDrugaStrone() {
    // Yes turns the option on, No leaves it off but still goes on to the shift window, and Cancel
    // leaves before anything has changed.
    if (!wydruk_.Opcja(pwDwieStrony)) {
        const platform::Answer odpowiedz =
            platform::ShowMessage({"Czy ustawić \"dwie strony razem\" ?", platform::MessageKind::Question,
                                   platform::MessageButtons::YesNoCancel});
        if (odpowiedz == platform::Answer::Cancel)
            return;
        wydruk_.UstawOpcje(pwDwieStrony, odpowiedz == platform::Answer::Yes);
    }

    // This window is not run with exec(): show() returns at once, so the window lives on the heap
    // and deletes itself on closing. Its result goes straight to the engine. Zajety(true) locks
    // the surrounding dialog meanwhile, and finished unlocks it whether the window was accepted or
    // rejected.
    auto* okno = new Tform_przes2(window());
    okno->setAttribute(Qt::WA_DeleteOnClose);
    okno->UstawPrzesuniecie(wydruk_.Korekta().PrzesuniecieDrugiej);
    connect(okno, &Tform_przes2::WynikPrzesuniecia, &wydruk_, &TWydrukFormul::UstawPrzesuniecieDrugiej);
    connect(okno, &QDialog::finished, this, [this] { emit Zajety(false); });
    emit Zajety(true);
    okno->show();
}
