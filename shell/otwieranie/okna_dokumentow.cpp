#include "shell/otwieranie/okna_dokumentow.h"

#include "arvlib/controls/okna.h"
#include "formdoc/dokument/formularze.h"
#include "formdoc/zestaw/otwieranie_zestawu.h"
#include "formdoc/zestaw/przelew_startowy.h"
#include "formdoc/zestaw/zestaw_formul.h"
#include "formwin/okna_formularzy.h"

namespace {

/// Answers false for a document that has a window already, which then only gets its present description.
bool DajOkno(TFormularz& dokument) {
    if (!ZnajdzOknoFormularza(&dokument))
        return OtworzOknoFormularza(&dokument, {}) != nullptr;
    UstawTytulOkien(&dokument, {});
    return false;
}

} // namespace

void OtworzZestawWOknach(const tWyborZestawu& wybor) {
    const KursorNaCzas klepsydra;
    QList<TFormularz*> nowe;
    const tOknaZestawu okna{
        .Zamknij = [](TFormularz& dokument) { return ZamknijFormularz(&dokument); },
        .ZatwierdzEdycje = [](TFormularz& dokument) { return ZatwierdzEdycjeOkien(&dokument, true); },
        .Otworz =
            [&nowe](TFormularz& dokument) {
                if (DajOkno(dokument))
                    nowe << &dokument;
            },
    };
    const TZestawFormul* zestaw = OtworzZestaw(wybor, okna);

    // Work begins with the return; only an annex that joins an open set stays in front of it.
    TFormularz* zeznanie = zestaw ? zestaw->Glowny() : nullptr;
    if (zeznanie && (nowe.isEmpty() || nowe.contains(zeznanie)))
        OtworzOknoFormularza(zeznanie, {});
}

void OfertaPrzelewu() {
    if (TFormularz* przelew = UtworzPrzelewStartowy())
        DajOkno(*przelew);
}
