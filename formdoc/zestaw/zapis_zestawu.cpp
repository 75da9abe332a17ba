/*
 * Saves in two stages: first the set's return, or the given document when there is no return, then
 * the other attached members, the set file and the remaining records. A failure in the first stage
 * ends the save before anything of the second is tried.
 */
#include "formdoc/zestaw/zapis_zestawu.h"

#include "arvlib/core/blokady.h"
#include "formdoc/dokument/formularze.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/zapis/zapis_formularzy.h"
#include "formdoc/zestaw/zestaw_formul.h"
#include "platform/files.h"
#include "platform/message_box.h"

#include <QDir>

namespace {

/// Yearly forms are all dated in January.
constexpr int miesiacZapisu = 1;

bool Dodaj(TZapisFormularzy& zapis, TFormularz& dokument) {
    return zapis.Dodaj(dokument, dokument.DajOpis(), dokument.KluczFormularza);
}

} // namespace

bool ZapiszFormularzIZestaw(TCustomFormul* wskazany) {
    TFormularz* dokument = ZywyFormularz(wskazany);
    if (!dokument)
        return false;
    const TZestawFormul* zestaw = ZestawFormularza(dokument);
    if (zestaw && zestaw->Glowny())
        dokument = zestaw->Glowny();

    QString katalog = KatalogPodatnika(podatnikDomyslny);
    if (!DolaczKatalogRoku(rokPodatkowy, false, katalog)) {
        if (const int blad = platform::MakeFolders(katalog)) {
            platform::ShowError("Dane nie zostały zapisane !\nNie można utworzyć folderu " + QDir::cleanPath(katalog) +
                                '\n' + PowodBledu(blad));
            return false;
        }
    }

    TZapisFormularzy zapis(katalog, rokPodatkowy, miesiacZapisu);
    // The first document's base is flushed before any annex is added, so annexes are not written
    // beside a return that could not be.
    if (!Dodaj(zapis, *dokument) || !zapis.UtrwalBazy()) {
        zapis.Niezapisane();
        return false;
    }

    // From here on a failure stops nothing: as much as can be is brought to the disk.
    bool udany = true;
    for (TFormularz* czlonek : zestaw ? zestaw->DokumentyZestawu() : QList<TFormularz*>()) {
        // &= evaluates its right side even when udany is already false, which && would not do.
        if (czlonek != dokument)
            udany &= Dodaj(zapis, *czlonek);
    }
    // Flushes again for the annexes added since the first call, before the set file that lists
    // them is written.
    udany &= zapis.UtrwalBazy();
    if (zestaw)
        udany &= zapis.Odnotuj("skład zestawu", zestaw->Zapisz());
    udany &= zapis.UtrwalSpis();
    udany &= zapis.UtrwalNotatki();
    udany &= zapis.UtrwalFoldery();
    if (udany)
        zapis.Zakoncz();
    else
        zapis.Niezapisane();
    return udany;
}
