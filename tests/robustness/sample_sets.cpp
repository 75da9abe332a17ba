/*
 * Builds the filled sets that the robustness tests work on, and takes and restores snapshots of
 * them. OpenFilled opens a set, fills it from sample values and calculates it. ContentsOf turns
 * open forms into comparable text, while ReadSavedFiles and RestoreSavedFiles do the like for the
 * bytes on disk.
 */
#include "sample_sets.h"

#include "arvlib/core/ini_file.h"
#include "formdoc/dokument/formularze.h"
#include "formdoc/dokument/tekst_wartosci.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/zestaw/zestaw_formul.h"
#include "tests/support/sample_form.h"

#include <QDirIterator>
#include <QFile>

#include <stdexcept>

namespace {

constexpr int mannerOfTaxation = 6;
constexpr char jointly[] = "001";
constexpr int everyNthHasFormula = 10;

void Fill(TFormularz& document) {
    const SampleForm sample(PlikWKataloguProgramu(document.DajParamFormul().NazwaZbioruDLL));
    for (const auto& [field, text] : sample.Values.Texts) {
        // Amounts in every tenth field also get a formula with the same result: "100" in field 40
        // is stored with "100*1", the same text in field 41 with none.
        const bool formula = JestKwota(document.DajTypPola(field)) && field % everyNthHasFormula == 0;
        document.Dane().UstawWartosc(IdPola(field), text, formula ? text + "*1" : QString());
    }
}

QStringList SavedPaths(const TempFolder& folder) {
    QStringList paths;
    QDirIterator file(folder.Path(), {"*.fri", "ZestForm.dta", "notatki.dta"}, QDir::Files,
                      QDirIterator::Subdirectories);
    while (file.hasNext())
        paths << QDir(folder.Path()).relativeFilePath(file.next());
    return paths;
}

} // namespace

tWyborZestawu FullSet() {
    return {.Zeznanie = "PIT36",
            .Zalaczniki = {"PITO", "PITD", "PITC", "PITC_MAL", "PITM", "PITM_MAL", "NIP1", "NIP3_MAL", "BPW"}};
}

TFormularz& OpenFilled(const tWyborZestawu& choice) {
    const TZestawFormul* set = OtworzZestaw(choice);
    // The return itself counts too, so the nine annexes of FullSet need ten open documents.
    if (!set || set->IleOtwartych() != choice.Zalaczniki.size() + 1)
        throw std::runtime_error("cannot open all of " + choice.Zeznanie.toStdString());
    for (TFormularz* member : set->DokumentyZestawu())
        Fill(*member);
    if (choice.Zeznanie != "PIT28")
        set->Glowny()->UstawWartosc(IdPola(mannerOfTaxation), jointly);
    // Calculation waits until all members are filled, so that no result rests on a half-filled
    // set.
    for (TFormularz* member : set->DokumentyZestawu())
        member->ObliczOdNowa();
    return *set->Glowny();
}

void Annotate(TFormularz& taxReturn, const QString& text) {
    using enum tZakresNotatki;
    for (TFormularz* member : ZestawFormularza(&taxReturn)->DokumentyZestawu()) {
        // Each scope takes a field of its own, so the three notes of a form do not replace one
        // another.
        for (const tZakresNotatki scope : {Dokument, Podatnik, Wszystkie})
            member->UstawNotatke(member->NazwaPola(PolaFormularza(*member)[static_cast<int>(scope)]), {text, scope});
    }
}

// One line for each filled field: value 5 with formula 5*1 in field 44 gives "44=5|5*1", without a
// formula "44=5|". Empty values and field 0 are left out.
Contents ContentsOf(const TZestawFormul& set) {
    Contents contents;
    for (const TFormularz* document : set.DokumentyZestawu()) {
        QStringList& lines = contents[document->KluczFormularza];
        for (const tRekordWartosci& record : *document->Dane().DajStronice(0)) {
            if (record.Pole != 0 && !record.Wartosc.isEmpty())
                lines << QString("%1=").arg(record.Pole) + record.Wartosc + '|' +
                             document->Dane().DajWzor(IdPola(record.Pole));
        }
        for (const TNrPola key : PolaFormularza(*document)) {
            if (const QString name = document->NazwaPola(key); document->MaNotatke(name))
                lines << "note " + name + '=' + document->DajNotatke(name).Tekst;
        }
    }
    return contents;
}

SavedFiles ReadSavedFiles(const TempFolder& folder) {
    SavedFiles files;
    for (const QString& path : SavedPaths(folder))
        files[path] = folder.Read(path);
    return files;
}

void RestoreSavedFiles(const TempFolder& folder, const SavedFiles& files) {
    // Everything saved goes first, or files absent from the snapshot would linger.
    for (const QString& path : SavedPaths(folder))
        QFile::remove(folder.Path(path));
    for (const auto& [path, bytes] : files.asKeyValueRange())
        folder.Write(path, bytes);
    // Cached files would otherwise hide the bytes just written.
    ZapomnijZamknietePlikiIni();
}
