/*
 * Opens, finds and closes the print dialogs of form documents. otwarteWydruki maps each document
 * to its dialog; UtworzOkno adds the entry, Zwolnij removes it, and the lookups read it.
 * DrukujFormularz commits the edits and checks the document before it opens a dialog through
 * OtworzWydruk, which can also be called directly to skip the check. A released dialog leaves its
 * page range in zakresy for the document's next one.
 */
#include "formwin/print/wydruk.h"

#include "formdoc/dokument/formularze.h"
#include "formdoc/zestaw/zestaw_formul.h"
#include "formwin/komunikaty/okno_bledow.h"
#include "formwin/okna_formularzy.h"
#include "formwin/okno_formularza.h"
#include "formwin/print/okna/okno_wydruku.h"
#include "formwin/print/okna/trwa_wydruk.h"
#include "platform/message_box.h"

#include <QHash>
#include <QPointer>

namespace {

struct tZakresWydruku {
    int OdStrony = 0;
    int DoStrony = 0;
    bool DwieStrony = false; ///< the numbers are those of double sheets
};

// QPointer turns null when a dialog is deleted some other way, for instance with its parent, so a
// lookup then finds none.
QHash<const TCustomFormul*, QPointer<TForm_WydrukFormul>> otwarteWydruki;

/// The last range of each document, by its serial number.
QHash<quint32, tZakresWydruku> zakresy;

void Ostrzez(const QString& tekst) {
    platform::ShowMessage({tekst, platform::MessageKind::Warning});
}

void UstawZakres(TWydrukFormul& wydruk, int odStrony, int doStrony) {
    if (odStrony != 0)
        wydruk.UstawParametr(tParametrWydruku::OdStrony, odStrony);
    if (doStrony != 0)
        wydruk.UstawParametr(tParametrWydruku::DoStrony, doStrony);
}

void Zwolnij(TForm_WydrukFormul& okno) {
    const TWydrukFormul& wydruk = okno.Wydruk();
    if (JestFormularz(okno.Dokument())) {
        zakresy[okno.Dokument()->Numer] = {wydruk.DajParametr(tParametrWydruku::OdStrony),
                                           wydruk.DajParametr(tParametrWydruku::DoStrony), wydruk.Opcja(pwDwieStrony)};
    }
    // The entry goes at once, so a new dialog can open straight away. The object itself must wait
    // for deleteLater(), because this can run inside the dialog's own finished signal.
    otwarteWydruki.remove(okno.Dokument());
    okno.hide();
    okno.deleteLater();
}

TForm_WydrukFormul* UtworzOkno(TCustomFormul* formularz, const tOtwarcieWydruku& otwarcie) {
    auto* okno = new TForm_WydrukFormul(formularz, otwarcie.Rodzic);
    // A range is restored only when it counts pages the same way as the new dialog. An unknown
    // document yields zeros, which UstawZakres skips.
    if (const tZakresWydruku zakres = zakresy.value(formularz->Numer);
        zakres.DwieStrony == okno->Wydruk().Opcja(pwDwieStrony))
        UstawZakres(okno->Wydruk(), zakres.OdStrony, zakres.DoStrony);
    // The caller's range comes last and wins. A remembered 2 to 3 with a requested start of 4
    // gives 4 to 4, since UstawParametr raises the end.
    UstawZakres(okno->Wydruk(), otwarcie.OdStrony, otwarcie.DoStrony);

    otwarteWydruki[formularz] = okno;
    QObject::connect(okno, &QDialog::finished, okno, [okno, formularz, modalnie = otwarcie.Modalnie] {
        // Deletion is deferred, so okno can still be used below. After a modal dialog the document
        // is left to the code waiting in OtworzWydruk.
        Zwolnij(*okno);
        if (okno->parentWidget())
            okno->parentWidget()->activateWindow();
        // The dialog may have been the last to use the document.
        if (!modalnie && JestFormularz(formularz) && !ZnajdzOknoFormularza(formularz) && !ZestawFormularza(formularz))
            ZwolnijFormularz(formularz);
    });
    return okno;
}

bool DrukowacMimoUwag(TCustomFormul& formularz, QWidget* okno) {
    formularz.SprawdzPrzedWydrukiem();
    if (formularz.Komunikaty.isEmpty())
        return true;
    if (okno)
        PokazListeBledow(okno->window());
    // Now, because a window that appears while the question is up can cost it a key.
    OdswiezListeBledow();
    return platform::AskYesNo("Są błędy lub uwagi !\n\nCzy rozpocząć drukowanie ?");
}

} // namespace

void DrukujFormularz(TCustomFormul* formularz) {
    if (!JestFormularz(formularz))
        return;
    if (TForm_WydrukFormul* wydruk = WydrukFormularza(formularz); wydruk && wydruk->isVisible()) {
        wydruk->raise();
        wydruk->activateWindow();
        return;
    }
    // The check must see the value that is still being typed.
    if (!ZatwierdzEdycjeOkien(formularz, true) || !DrukowacMimoUwag(*formularz, ZnajdzOknoFormularza(formularz)))
        return;

    if (!MaWydruk(formularz)) {
        if (TOknoFormularza* okno = ZnajdzOknoFormularza(formularz))
            OtworzWydrukOkna(formularz, okno);
    } else if (DrukarkaDrukuje()) {
        Ostrzez("Proszę poczekać na zakończenie wydruku !");
        PokazTrwajacyWydruk();
    } else {
        Ostrzez("Proszę wpierw zamknąć otwarte parametry wydruku !");
    }
}

bool MaWydruk(const TCustomFormul* formularz) {
    return WydrukFormularza(formularz) != nullptr;
}

TForm_WydrukFormul* WydrukFormularza(const TCustomFormul* formularz) {
    return otwarteWydruki.value(formularz);
}

bool DrukarkaDrukuje() {
    return Printer().Printing();
}

bool OtworzWydruk(TCustomFormul* formularz, const tOtwarcieWydruku& otwarcie) {
    // Committing the edit comes last, so a document that already has a dialog keeps its half-typed
    // value untouched.
    if (!JestFormularz(formularz) || MaWydruk(formularz) || !ZatwierdzEdycjeOkien(formularz, true))
        return false;

    TForm_WydrukFormul* okno = nullptr;
    try {
        okno = UtworzOkno(formularz, otwarcie);
    } catch (const std::exception&) {
        platform::ShowError("Błąd otwarcia wydruku.");
        return false;
    }
    // exec() returns when the dialog closes, show() at once. The result says only that the dialog
    // opened, not that anything was printed.
    if (otwarcie.Modalnie)
        okno->exec();
    else
        okno->show();
    return true;
}

bool OtworzWydrukOkna(TCustomFormul* formularz, QWidget* okno) {
    return OtworzWydruk(formularz, {.Rodzic = okno});
}

bool ZamknijWydrukFormularza(TCustomFormul* formularz) {
    // Hiding a dialog does not emit finished, so the handler that may free the document does not
    // run on this path.
    if (TForm_WydrukFormul* okno = WydrukFormularza(formularz); okno && !okno->Drukuje())
        Zwolnij(*okno);
    return !MaWydruk(formularz);
}
