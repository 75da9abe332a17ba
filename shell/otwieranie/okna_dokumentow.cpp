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

bool JestZalacznikiem(const TCustomFormul* dokument) {
    const TZestawFormul* zestaw = ZestawFormularza(dokument);
    return zestaw && !zestaw->CzyGlowny(dokument);
}

void OtworzZestawWOknach(const tWyborZestawu& wybor) {
    const KursorNaCzas klepsydra;
    bool nowyZalacznik = false;
    const tOknaZestawu okna{
        .Zamknij = [](TFormularz& dokument) { return ZamknijFormularz(&dokument); },
        .ZatwierdzEdycje = [](TFormularz& dokument) { return ZatwierdzEdycjeOkien(&dokument, true); },
        .Otworz = [&](TFormularz& dokument) { nowyZalacznik |= JestZalacznikiem(&dokument) && DajOkno(dokument); },
    };
    const TZestawFormul* zestaw = OtworzZestaw(wybor, okna);

    // The return comes last, so that it lies in front and leaves the annexes' titles in sight.
    // Only an annex that joins an open set stays in front of it.
    if (zestaw && !DajOkno(*zestaw->Glowny()) && !nowyZalacznik)
        OtworzOknoFormularza(zestaw->Glowny(), {});
}

void OfertaPrzelewu() {
    if (TFormularz* przelew = UtworzPrzelewStartowy())
        DajOkno(*przelew);
}
