/*
 * Gathers the messages of a form, or of all forms in its set, into rows for the list, and words
 * the window's title. Each row keeps the field and the form it came from, which a jump to the
 * field needs.
 */
#include "formwin/komunikaty/spis_komunikatow.h"

#include "formdoc/dokument/formularze.h"
#include "formdoc/program/dane_globalne.h"
#include "formdoc/zestaw/zestaw_formul.h"

#include <utility>

namespace {

// The set's main form and a form outside any set get no prefix.
QString Przedrostek(const TFormularz* dokument) {
    const TZestawFormul* zestaw = ZestawFormularza(dokument);
    if (!zestaw || zestaw->CzyGlowny(dokument))
        return {};
    return zestaw->OpisFormularza(dokument->NazwaFormularza, zestaw->AliasFormularza(dokument), false) + ": ";
}

QList<tRodzajKomunikatu> PokazywaneRodzaje() {
    QList<tRodzajKomunikatu> rodzaje = {tRodzajKomunikatu::Blad, tRodzajKomunikatu::Wazny, tRodzajKomunikatu::Zwykly};
    if (DaneGlobalne().InfoWBledach)
        rodzaje << tRodzajKomunikatu::Informacja;
    return rodzaje;
}

} // namespace

QList<TFormularz*> DokumentyKomunikatow(const TCustomFormul* dokument) {
    TFormularz* zywy = ZywyFormularz(dokument);
    // No form means an empty list here, and so no messages either.
    if (!zywy)
        return {};
    const TZestawFormul* zestaw = ZestawFormularza(zywy);
    return zestaw ? zestaw->DokumentyZestawu() : QList{zywy};
}

QList<tWierszKomunikatu> SpisKomunikatow(const TCustomFormul* dokument) {
    const QList<TFormularz*> dokumenty = DokumentyKomunikatow(dokument);
    QList<tWierszKomunikatu> spis;
    // Kinds are the outer loop, so the errors of every form precede any important message: with
    // forms A and B come errors of A, errors of B, then important ones of A.
    for (const tRodzajKomunikatu rodzaj : PokazywaneRodzaje()) {
        for (TFormularz* czlonek : dokumenty) {
            for (const TRBledu& komunikat : std::as_const(czlonek->Komunikaty)) {
                if (komunikat.Rodzaj == rodzaj)
                    spis.append({Przedrostek(czlonek) + komunikat.Tekst, komunikat.Pole, rodzaj, czlonek});
            }
        }
    }
    return spis;
}

QString TytulSpisuKomunikatow(const TCustomFormul* dokument) {
    constexpr int dlugoscOpisu = 100;
    QString tytul = "Lista komunikatów i błędów";
    if (!JestFormularz(dokument))
        return tytul;
    const TZestawFormul* zestaw = ZestawFormularza(dokument);
    // A set without a main form falls back to the document's own description.
    const QString opis = zestaw && zestaw->Glowny() ? "Zestaw - " + zestaw->Glowny()->DajOpis() : dokument->DajOpis();
    return opis.isEmpty() ? tytul : tytul + ": " + opis.left(dlugoscOpisu);
}
