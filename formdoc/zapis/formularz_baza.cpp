// What a taxpayer's document adds to its saved form.

#include "formdoc/dokument/formularz.h"

#include "contract/modul_programu.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/program/listy_procedur.h"
#include "formdoc/zapis/baza_formularzy.h"
#include "formdoc/zapis/spis_dokumentow.h"
#include "platform/library.h"

namespace {

constexpr char kluczPracownikow[] = "nrPrac";
constexpr char kluczNrPPrac[] = "nrPPrac";
constexpr char kluczNrKontr[] = "nrKontr";
constexpr char kluczNrPKontr[] = "nrPKontr";
constexpr char kluczProcPoZapisie[] = "procZ";
constexpr char kluczProcPoOdczycie[] = "_procO";
constexpr char kluczModuluTransferu[] = "transDLL";
constexpr char kluczTypuTransferu[] = "typTrans";

} // namespace

// The taxpayer's number follows the date directly, so documents of different taxpayers with the
// same form, date and number get different names.
QString TFormularz::NazwaSekcji(int numer) const {
    const QString sekcja = QString("%1_%2%3_%4").arg(NazwaFormularza, DataFormularza).arg(nrPodatnika_).arg(numer);
    return sekcja.left(dlugoscNazwySekcji);
}

bool TFormularz::JestPodobny(const TCustomFormul& inny) const {
    const auto* innyFormularz = dynamic_cast<const TFormularz*>(&inny);
    // The cast gives null for a document that is no TFormularz, and such a document is never
    // similar. Of the rest, only those of the same taxpayer go on to the general comparison.
    return innyFormularz && innyFormularz->nrPodatnika_ == nrPodatnika_ && TCustomFormul::JestPodobny(inny);
}

// TCustomFormul::WczytajZBazy calls this once KluczFormularza is set. A missing transfer type
// reads as 1, and the other numbers have no fallback of their own.
void TFormularz::WczytajDodatki(tBaza& baza) {
    const QString& sekcja = KluczFormularza;
    notatki_[tZakresNotatki::Dokument].Wczytaj(baza, tSekcjeDokumentu{sekcja}.Notatki());

    UstawNrKontr(baza.ReadInteger(sekcja, kluczNrKontr));
    UstawSpisPracownikow(baza.ReadString(sekcja, kluczPracownikow));
    NrPPrac = baza.ReadInteger(sekcja, kluczNrPPrac);
    NrPKontr = baza.ReadInteger(sekcja, kluczNrPKontr);
    NazwaProcPoZapisie = baza.ReadString(sekcja, kluczProcPoZapisie);
    NazwaProcPoOdczycie = baza.ReadString(sekcja, kluczProcPoOdczycie);
    ModulTransferu = baza.ReadString(sekcja, kluczModuluTransferu);
    TypTransferu = baza.ReadInteger(sekcja, kluczTypuTransferu, 1);
}

void TFormularz::ZwolnijBaze(std::unique_ptr<tBaza> baza) {
    // The procedure needs both the loaded document and the open base, so it must run before the
    // base is handed on; after the move below, `baza` is empty.
    if (const tProcDokumentu procedura = ProcPoOdczycie().Znajdz(NazwaProcPoOdczycie))
        procedura(*this, *baza);
    TCustomFormul::ZwolnijBaze(std::move(baza));
    ZbadajModulTransferu();
    WczytajNotatkiWspolne();
}

// Asks the transfer module how the document should behave. Only the last part of the saved path
// counts: "C:\x\y.dll" becomes "C:/x/y.dll" and then "y.dll", which is looked for in the program
// directory.
void TFormularz::ZbadajModulTransferu() {
    // A saved document may name any path, but only the program directory is trusted with code.
    const QString sciezka = PlikWKataloguProgramu(QString(ModulTransferu).replace('\\', '/').section('/', -1));
    // Without a module both flags keep the values that they had.
    if (sciezka.isEmpty())
        return;
    const platform::Library biblioteka(sciezka);
    // A library without this function changes nothing either. Of the answers, only 1 sets a flag;
    // any other number clears it.
    if (auto* transParam = biblioteka.Find<tTransParam>("TransParam")) {
        ZamknijBezPytania = transParam(tKodTransParam::ZamknijBezPytania, 0, 0) == 1;
        ZapisTransferu = transParam(tKodTransParam::ZapisTransferu, 0, 0) == 1;
    }
}

void TFormularz::ZapiszDodatki(tBaza& baza, const QString& sekcja) {
    baza.WriteString(sekcja, kluczPracownikow, SpisPracownikow());
    baza.WriteInteger(sekcja, kluczNrPPrac, NrPPrac);
    baza.WriteInteger(sekcja, kluczNrKontr, nrKontr_);
    baza.WriteInteger(sekcja, kluczNrPKontr, NrPKontr);
    baza.WriteString(sekcja, kluczProcPoZapisie, NazwaProcPoZapisie);
    baza.WriteString(sekcja, kluczProcPoOdczycie, NazwaProcPoOdczycie);
    // ZbadajModulTransferu sets this flag from the module's answer after loading, so the module
    // decides whether the next save keeps its name and type. Otherwise both keys are left out.
    if (ZapisTransferu) {
        baza.WriteString(sekcja, kluczModuluTransferu, ModulTransferu);
        baza.WriteInteger(sekcja, kluczTypuTransferu, TypTransferu);
    }

    // The notes have a section of their own, which the saving has already erased along with the
    // others.
    notatki_[tZakresNotatki::Dokument].ZapiszWszystkie(baza, tSekcjeDokumentu{sekcja}.Notatki());
}

void TFormularz::ZapiszWSpisie(TSpisDokumentow& spis, const QString& opis) {
    // The document is listed first; the procedure then gets the same index and may add sections to
    // it, as the payment history does.
    spis.Dopisz(*this, opis);
    if (const tProcDokumentu procedura = ProcPoZapisie().Znajdz(NazwaProcPoZapisie))
        procedura(*this, spis);
}

std::optional<QString> TFormularz::UsunZeSpisu(TSpisDokumentow& spis, const QString& sekcja) {
    return spis.Usun(NazwaFormularza, sekcja);
}
