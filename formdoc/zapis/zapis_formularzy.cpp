/*
 * Saves documents into one folder in stages and reports the outcome once. Dodaj puts each document
 * into its module's base; UtrwalBazy writes the bases and moves the documents that succeeded from
 * dodane_ to utrwalone_, the list from which the index, the shared notes and Zakoncz work. Names
 * for the final message gather in zapisane_ and niezapisane_. ZapiszDokument runs the whole
 * sequence for one document.
 */
#include "formdoc/zapis/zapis_formularzy.h"

#include "arvlib/core/blokady.h"
#include "formdoc/dokument/formularze.h"
#include "formdoc/program/listy_procedur.h"
#include "formdoc/zapis/baza_formularzy.h"
#include "formdoc/zapis/dokument_w_bazie.h"
#include "formdoc/zapis/odczyt_dokumentow.h"
#include "formdoc/zapis/spis_dokumentow.h"
#include "platform/message_box.h"

TZapisFormularzy::TZapisFormularzy(const QString& katalog, int rok, int miesiac)
    : katalog_(katalog), data_(rok, miesiac, 1) {}

bool TZapisFormularzy::Dodaj(TFormularz& formularz, const QString& opis, const QString& sekcja) {
    const QString plikModulu = formularz.DajParamFormul().NazwaZbioruDLL;
    // A reference into the map: the first document of a module fills the empty slot, and later
    // ones find that base open with the earlier documents already in it.
    std::unique_ptr<tBaza>& baza = bazy_[plikModulu];
    if (!baza)
        baza = OtworzBazeModulu(katalog_, plikModulu);
    // A month such as 13 makes an invalid QDate. Both refusals come before the document is
    // touched, so its folder, date and key stay as they were.
    if (!data_.isValid() || baza->Nieczytelny()) {
        if (baza->Porzucony())
            bledy_.Porzuc();
        if (!data_.isValid())
            bledy_.Zglos(TekstBleduBazy(opis) + "\nBłędny rok albo miesiąc formularza.");
        niezapisane_ << opis;
        return false;
    }

    formularz.UstawKatalog(katalog_);
    formularz.DataFormularza = data_.toString(formatDatyFormularza);
    formularz.KluczFormularza = sekcja.isEmpty() ? NazwaSekcji(formularz, NowyNumerWBazie(*baza)) : sekcja;
    ZapiszDoBazy(formularz, *baza, opis);
    dodane_.push_back({&formularz, baza.get(), opis});
    return true;
}

bool TZapisFormularzy::UtrwalBazy() {
    std::map<tBaza*, bool> naDysku;
    bool wszystkie = true;
    for (const tDokument& dokument : std::exchange(dodane_, {})) {
        // The result is kept for each base: of two documents in one base, the first writes the
        // file and the second only looks up how that went.
        if (!naDysku.contains(dokument.Baza))
            naDysku[dokument.Baza] = dokument.Baza->ZapiszAlboPorzuc();
        if (naDysku[dokument.Baza]) {
            utrwalone_.push_back(dokument);
            zapisane_ << dokument.Opis;
        } else {
            niezapisane_ << dokument.Opis;
            wszystkie = false;
        }
    }
    return wszystkie;
}

bool TZapisFormularzy::UtrwalSpis() {
    TSpisDokumentow spis(katalog_);
    for (const auto& [formularz, baza, opis] : utrwalone_) {
        spis.Dopisz(*formularz, opis);
        // The procedure gets the same index object before it is written, so what it enters there
        // goes to the disk together with the document's own entries.
        if (const tProcDokumentu procedura = ProcPoZapisie().Znajdz(formularz->NazwaProcPoZapisie))
            procedura(*formularz, spis);
    }
    const bool zapisany = spis.ZapiszAlboPorzuc();
    // With no document to list, the result is passed on but the index is not named in the report.
    return utrwalone_.empty() ? zapisany : Odnotuj("spis dokumentów", zapisany);
}

bool TZapisFormularzy::UtrwalNotatki() {
    QList<TFormularz*> dokumenty;
    for (const tDokument& dokument : utrwalone_) {
        if (TFormularz* formularz = ZywyFormularz(dokument.Formularz))
            dokumenty << formularz;
    }
    // Only a failure is named: most saves change no shared note.
    const bool wszystkie = TFormularz::ZapiszNotatkiWspolne(dokumenty);
    if (!wszystkie)
        niezapisane_ << "notatki wspólne";
    return wszystkie;
}

bool TZapisFormularzy::UtrwalFoldery() {
    QString folder;
    const int blad = pliki_.Finish(&folder);
    if (blad == 0)
        return true;
    // The names gathered so far as saved then move to the unsaved ones, so Niezapisane finds
    // zapisane_ empty and says that nothing was saved.
    bledy_.Zglos("Błąd zapisu folderu: " + folder + '\n' + PowodBledu(blad));
    // Without it none of the files is surely on the disk.
    niezapisane_ << std::exchange(zapisane_, {});
    return false;
}

bool TZapisFormularzy::Odnotuj(const QString& co, bool zapisany) {
    (zapisany ? zapisane_ : niezapisane_) << co;
    return zapisany;
}

void TZapisFormularzy::Zakoncz() {
    for (const auto& [formularz, baza, opis] : utrwalone_) {
        formularz->UstawOpis(opis);
        formularz->ZBazy = true;
        formularz->Dane().Zmieniony = false;
        for (TFormularz* inny : PodobneDokumenty(*formularz)) {
            // The copy is read from the folder, so this must come after the bases are written. It
            // is checked only if the reading succeeded.
            if (WczytajDokument(*inny, opis, formularz->KluczFormularza, formularz->DajKatalog()))
                inny->SprawdzCaly();
        }
    }
}

void TZapisFormularzy::Niezapisane() const {
    if (bledy_.Porzucony())
        return;
    QStringList tekst = bledy_.Wszystkie();
    // When the base was written but the index was not, the message names the document as saved and
    // "spis dokumentów" as not saved.
    if (zapisane_.isEmpty()) {
        tekst << "Formularze pozostały otwarte i nie zostały zapisane.";
    } else {
        tekst << "Zapisano: " + zapisane_.join(", ") + '.';
        if (!niezapisane_.isEmpty())
            tekst << "Nie zapisano: " + niezapisane_.join(", ") + '.';
        tekst << "Formularze pozostały otwarte, aby można je było zapisać ponownie.";
    }
    platform::ShowError(tekst.join('\n'), "UWAGA !");
}

bool ZapiszDokument(TFormularz& formularz, int rok, int miesiac, const QString& opis, const QString& sekcja,
                    const QString& katalog) {
    TZapisFormularzy zapis(katalog, rok, miesiac);
    // The first step that answers false stops the chain, and Zakoncz is then not reached: it would
    // mark as saved a document that may exist only in memory.
    if (!zapis.Dodaj(formularz, opis, sekcja) || !zapis.UtrwalBazy() || !zapis.UtrwalSpis() || !zapis.UtrwalNotatki() ||
        !zapis.UtrwalFoldery()) {
        zapis.Niezapisane();
        return false;
    }
    zapis.Zakoncz();
    return true;
}
