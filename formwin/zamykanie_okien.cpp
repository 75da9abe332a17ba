/*
 * Settles whether form windows may close and what is saved first, treating a return and its
 * annexes as one unit. An open print dialog blocks closing, then the editors store what was typed,
 * and only then is it checked whether anything changed. Refusing any step leaves the windows open.
 * Closing a window, releasing a document and closing everything differ in who is asked and when.
 */
#include "formwin/zamykanie_okien.h"

#include "arvlib/core/flagi.h"
#include "formdoc/dokument/formularze.h"
#include "formdoc/zestaw/zapis_zestawu.h"
#include "formdoc/zestaw/zestaw_formul.h"
#include "formwin/lista_okien.h"
#include "formwin/okna_formularzy.h"
#include "formwin/okno_formularza.h"
#include "formwin/print/okna/okno_wydruku.h"
#include "formwin/print/wydruk.h"
#include "platform/message_box.h"

#include <algorithm>

namespace {

/// The window of the return that this one is an annex to; null for any other window.
TOknoFormularza* OknoZeznania(const TOknoFormularza& okno) {
    // Null also when the return has no window of its own, so such an annex is then closed like a
    // form that stands alone.
    const TZestawFormul* zestaw = ZestawOkna(&okno);
    return zestaw && !zestaw->CzyGlowny(okno.Dokument()) ? ZnajdzOknoFormularza(zestaw->Glowny()) : nullptr;
}

/// Brings up the print dialog that keeps a window of the set open.
bool PokazOtwartyWydruk(TOknoFormularza& okno) {
    for (const TOknoFormularza* czlonek : OknoZZestawem(okno)) {
        if (TForm_WydrukFormul* wydruk = WydrukFormularza(czlonek->Dokument())) {
            wydruk->raise();
            wydruk->activateWindow();
            return true;
        }
    }
    return false;
}

bool CzyZmieniony(const TCustomFormul* dokument) {
    return dokument->Dane().Zmieniony;
}

bool ZapytajOZapis(TOknoFormularza& okno) {
    TCustomFormul* dokument = okno.Dokument();
    const TZestawFormul* zestaw = ZestawOkna(&okno);
    QList<const TCustomFormul*> zmienione{dokument};
    if (zestaw) {
        const QList<TFormularz*> czlonkowie = zestaw->DokumentyZestawu();
        zmienione = {czlonkowie.begin(), czlonkowie.end()};
    }
    // Unchanged members are dropped first, so the wording below depends on changed ones only; the
    // list is never empty when all_of runs.
    zmienione.removeIf([](const TCustomFormul* czlonek) { return !CzyZmieniony(czlonek); });
    if (zmienione.isEmpty() || dokument->ZamknijBezPytania)
        return true;

    // A question asked where nothing of the person's changed teaches to answer it unread.
    const bool tylkoWydruk = std::ranges::all_of(zmienione, &TCustomFormul::ZmienionyTylkoWydruk);
    const QString pytanie =
        QString(tylkoWydruk ? "Zmienił się tylko znacznik wydruku.\n" : "") +
        (zestaw && zestaw->IleOtwartych() > 1 ? "Czy zapisać zestaw formularzy" : "Czy zapisać formularz");
    const platform::Answer odpowiedz =
        platform::ShowMessage({pytanie + ' ' + dokument->DajOpis() + " ?", platform::MessageKind::Question,
                               platform::MessageButtons::YesNoCancel});
    // No lets the window close unsaved, Yes only if saving succeeds, and Cancel keeps it open.
    return odpowiedz == platform::Answer::No ||
           (odpowiedz == platform::Answer::Yes && ZapiszFormularzIZestaw(dokument));
}

bool CzyZamknacZZalacznikami(TOknoFormularza& okno) {
    bool zgoda = false;
    // The editors must store their text before the question, or a value still being typed would
    // not count as a change. If either step fails, zgoda stays false and nothing is asked.
    if (!PokazOtwartyWydruk(okno) && ZapiszEdytoryZestawu(okno))
        okno.Edycja().WDialogu([&] { zgoda = ZapytajOZapis(okno); });
    return zgoda;
}

void ZaproponujZamkniecieZestawu(TOknoFormularza& zeznanie) {
    // Queued, so the return closes from the event loop after the annex's own refused close has
    // finished, and not in the middle of it.
    if (platform::AskYesNo("Ten formularz należy do zestawu formularzy\n"
                           "Można go zamknąć tylko z całym zestawem\n"
                           "Czy zamknąć cały zestaw ?"))
        QMetaObject::invokeMethod(&zeznanie, &QWidget::close, Qt::QueuedConnection);
}

} // namespace

bool CzyZamknacOkno(TOknoFormularza& okno) {
    TOknoFormularza* zeznanie = OknoZeznania(okno);
    if (!zeznanie)
        return CzyZamknacZZalacznikami(okno);

    // At the end of the session nothing is offered: the whole set is settled through the return,
    // whose window then closes without a second question.
    if (KoniecSesji) {
        const bool zgoda = CzyZamknacZZalacznikami(*zeznanie);
        if (zgoda)
            zeznanie->ZamknijBezPytania();
        return zgoda;
    }
    if (!PokazOtwartyWydruk(okno) && okno.Edycja().ZapiszBiezace())
        okno.Edycja().WDialogu([zeznanie] { ZaproponujZamkniecieZestawu(*zeznanie); });
    return false;
}

bool ZamknijOknaFormularza(TCustomFormul* dokument) {
    // Stops at the first window that refuses; with no windows at all the answer is true.
    return std::ranges::all_of(OknaFormularza(dokument), &QWidget::close);
}

bool ZamknijFormularz(TCustomFormul* dokument) {
    if (!JestFormularz(dokument))
        return true;
    if (!ZamknijWydrukFormularza(dokument) || !ZamknijOknaFormularza(dokument))
        return false;

    // What never had a window is still there.
    if (TZestawFormul* zestaw = ZestawFormularza(dokument); zestaw && zestaw->CzyGlowny(dokument)) {
        for (TOknoFormularza* zalacznik : OknaZestawu(*zestaw))
            zalacznik->ZamknijBezPytania();
        // Checked again because closing the annex windows may already have released the set.
        if (CzyZestaw(zestaw))
            ZwolnijZestawZDokumentami(zestaw);
    }
    ZwolnijFormularz(dokument);
    return true;
}

bool ZamknijWszystkieOkna() {
    // Two passes, so that no window closes until all have agreed; a Cancel at the last one leaves
    // every window open, though forms already saved stay saved. Annexes are left out, as their
    // return asks for them: a return with two annexes and one single form make two rounds of
    // asking, not four.
    QList<TOknoFormularza*> prowadzace = ListaOkien();
    prowadzace.removeIf([](const TOknoFormularza* okno) { return OknoZeznania(*okno) != nullptr; });
    for (TOknoFormularza* okno : prowadzace) {
        if (JestOknoFormularza(okno) && !CzyZamknacZZalacznikami(*okno))
            return false;
    }
    for (TOknoFormularza* okno : prowadzace) {
        if (JestOknoFormularza(okno))
            okno->ZamknijBezPytania();
    }
    return true;
}
