/*
 * Keeps the one message window and passes requests on to it.
 */
#include "formwin/komunikaty/okno_bledow.h"

#include "formdoc/program/dane_globalne.h"
#include "formwin/komunikaty/form_bledy.h"

#include <QPointer>

namespace {

// Becomes null by itself when the main window destroys its child, so PokazListeBledow can then
// make another.
QPointer<Tform_bledy> OknoBledow;

} // namespace

void PokazListeBledow(QWidget* oknoGlowne) {
    if (!OknoBledow)
        OknoBledow = new Tform_bledy(oknoGlowne);
    OknoBledow->ZaplanujSledzenie();
}

void OdswiezListeBledow() {
    if (OknoBledow)
        OknoBledow->Sledz();
}

void UstawInfoWBledach(bool pokazuj) {
    DaneGlobalne().InfoWBledach = pokazuj;
    OdswiezListeBledow();
}
