/*
 * Finds the help page for the current field, or for a topic given by the caller, and opens it,
 * modally or not. Both entry points get archive, page and topic from StronaPomocy, so they differ
 * only in how the help is opened.
 */
#include "formwin/edycja/pomoc_pola.h"

#include "dialogs/pomoc/pomoc.h"
#include "formdoc/dokument/custom_formul.h"
#include "formwin/edycja/edycja_pol.h"
#include "formwin/widok/widok_formularza.h"

namespace {

struct tStronaPomocy {
    QString Archiwum;
    QString Strona;
    QString Temat;
};

tStronaPomocy StronaPomocy(const TEdycjaPol& edycja, const QString& temat) {
    // The view must already have a document.
    const TCustomFormul& dokument = *edycja.Widok().Dokument();
    const tBiezacePole& pole = edycja.Pole();
    return {dokument.NazwaPlikuPomocy(tPlikPomocy::Archiwum), dokument.StronaIndeksuPomocy(),
            temat.isEmpty() ? dokument.TematPomocyPola(pole.Klucz.Pole, pole.Kratka) : temat};
}

} // namespace

void PokazPomocPola(TEdycjaPol& edycja, const QString& temat) {
    const tStronaPomocy pomoc = StronaPomocy(edycja, temat);
    PokazPomoc(pomoc.Archiwum, pomoc.Strona, pomoc.Temat, &edycja);
}

void PokazPomocPolaModalnie(TEdycjaPol& edycja, const QString& temat) {
    const tStronaPomocy pomoc = StronaPomocy(edycja, temat);
    PokazPomocModalnie(pomoc.Archiwum, pomoc.Strona, pomoc.Temat);
}
