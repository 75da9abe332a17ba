/*
 * Keeps the member list of a set and joins its documents to one shared updater, which holds the
 * table of dependencies between them. Attaching a document takes it out of its former set, points
 * it at the updater and gives it its alias; detaching undoes this and leaves the member's place in
 * the list. Attaching also empties the dependency table, so the order is to add members, complete
 * the aliases, build the dependencies and then calculate. The list holds plain pointers to
 * documents that it does not own.
 */
#include "formdoc/zestaw/zestaw_formul.h"

#include "arvlib/core/ini_file.h"
#include "arvlib/core/string_list_ex.h"
#include "arvlib/core/teksty.h"
#include "formdoc/dokument/formularze.h"
#include "formdoc/obliczenia/obliczenia.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/program/rejestr_modulow.h"
#include "formdoc/zestaw/aktualizacja_zestawu.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

constexpr char przedrostekOpisu[] = "opis_";

// Alias and form must both match, so two annexes of the same form stay apart by alias. An empty
// alias stands for the form's name: "" with PITO finds the member PITO of form PITO.
qsizetype IndeksCzlonka(const QList<tCzlonekZestawu>& czlonkowie, const QString& alias, const QString& formularz) {
    const auto czlonek = std::ranges::find_if(czlonkowie, [&](const tCzlonekZestawu& kolejny) {
        return TaSamaNazwa(kolejny.Alias, alias.isEmpty() ? formularz : alias) &&
               TaSamaNazwa(kolejny.Formularz, formularz);
    });
    return czlonek == czlonkowie.end() ? -1 : czlonek - czlonkowie.begin();
}

/// The annexes that a return can have, as the registry learned them from its module.
QList<tCzlonekZestawu> WczytajAliasy(const QString& formularz) {
    constexpr QStringView przedrostek = u"a_";
    const TIniFile ini(PlikIniProgramu());
    const QString sekcja = SekcjaAliasow(formularz);
    QList<tCzlonekZestawu> zalaczniki;
    for (const QString& klucz : ini.ReadSection(sekcja)) {
        if (!klucz.startsWith(przedrostek))
            continue;
        // The key "a_PITO" gives the alias PITO; its value is the form, and "opis_PITO" in the
        // same section holds the description.
        const QString alias = klucz.mid(przedrostek.size());
        zalaczniki.append({alias, ini.ReadString(sekcja, klucz), ini.ReadString(sekcja, przedrostekOpisu + alias)});
    }
    return zalaczniki;
}

} // namespace

TZestawFormul::TZestawFormul() : aktualizacja_(std::make_unique<TAktualizacjaZestawu>(*this)) {}

// The documents outlive the set, so they must let go of the updater here, before it is destroyed
// with the other members.
TZestawFormul::~TZestawFormul() {
    Wyczysc();
}

void TZestawFormul::Wyczysc() {
    for (TFormularz* dokument : DokumentyZestawu())
        OdlaczFormularz(dokument);
    czlonkowie_.clear();
    bezModulu_.clear();
    indeksGlownego_ = -1;
}

QList<TFormularz*> TZestawFormul::DokumentyZestawu() const {
    QList<TFormularz*> dokumenty;
    for (const tCzlonekZestawu& czlonek : czlonkowie_) {
        if (czlonek.Dokument)
            dokumenty << czlonek.Dokument;
    }
    return dokumenty;
}

QList<tCzlonekZestawu> TZestawFormul::NieotwarteFormularze() const {
    QList<tCzlonekZestawu> nieotwarte = czlonkowie_;
    nieotwarte.removeIf([](const tCzlonekZestawu& czlonek) { return czlonek.Dokument != nullptr; });
    return nieotwarte;
}

TFormularz* TZestawFormul::Glowny() const {
    return indeksGlownego_ < 0 ? nullptr : czlonkowie_[indeksGlownego_].Dokument;
}

TFormularz* TZestawFormul::Dokument(const QString& alias) const {
    for (const tCzlonekZestawu& czlonek : czlonkowie_) {
        if (czlonek.Dokument && TaSamaNazwa(czlonek.Alias, alias))
            return czlonek.Dokument;
    }
    return nullptr;
}

QString TZestawFormul::AliasFormularza(const TCustomFormul* dokument) const {
    const auto czlonek = std::ranges::find(czlonkowie_, dokument, &tCzlonekZestawu::Dokument);
    // The null test matters: a null pointer would match the first member that has no document and
    // return its alias.
    return dokument && czlonek != czlonkowie_.end() ? czlonek->Alias : QString();
}

QString TZestawFormul::OpisFormularza(const QString& formularz, const QString& alias, bool zGlownym) const {
    // An unknown member gives index -1, for which value() returns a default member and so an empty
    // description.
    QString opis = czlonkowie_.value(IndeksCzlonka(czlonkowie_, alias, formularz)).Opis;
    const TFormularz* glowny = Glowny();
    if (!zGlownym || !glowny || TaSamaNazwa(glowny->NazwaFormularza, formularz))
        return opis;
    return opis + " [do " + glowny->DajOpis() + " ]";
}

QList<TFormularz*> TZestawFormul::PrzeliczoneFormularze() const {
    return aktualizacja_->Przeliczone();
}

// The form's name replaces an empty alias, so that lookups by alias find the member. An existing
// place with the same alias and form is reused, not duplicated.
void TZestawFormul::DodajFormularz(const tCzlonekZestawu& czlonek, bool glowny) {
    tCzlonekZestawu nowy = czlonek;
    nowy.Dokument = ZywyFormularz(nowy.Dokument);
    if (nowy.Alias.isEmpty())
        nowy.Alias = nowy.Formularz;
    // A document belongs to one set at a time. The former set may be this one, when the document
    // moves to another alias.
    if (TZestawFormul* poprzedni = ZestawFormularza(nowy.Dokument))
        poprzedni->OdlaczFormularz(nowy.Dokument);

    qsizetype indeks = IndeksCzlonka(czlonkowie_, nowy.Alias, nowy.Formularz);
    if (indeks < 0) {
        indeks = czlonkowie_.size();
        czlonkowie_.emplaceBack();
    }
    // The document that held this place must be detached before the entry is overwritten;
    // otherwise it would keep pointing at the updater with no member left to release it.
    OdlaczFormularz(czlonkowie_[indeks].Dokument);
    czlonkowie_[indeks] = nowy;
    // Set before PodlaczFormularz, which asks CzyGlowny to decide whether the document is hidden.
    if (glowny)
        indeksGlownego_ = indeks;
    aktualizacja_->Zaleznosci.Wyczysc();
    if (nowy.Dokument)
        PodlaczFormularz(*nowy.Dokument, nowy.Alias);
}

void TZestawFormul::PodlaczFormularz(TFormularz& dokument, const QString& alias) {
    UzywajFormularza(&dokument, true);
    dokument.Dane().Zestaw = aktualizacja_.get();
    dokument.UstawAlias(alias);
    dokument.UstawUkryty(!CzyGlowny(&dokument));
}

// Gives back the use taken in PodlaczFormularz. A null or foreign document is ignored.
// indeksGlownego_ stays as it is, so after the return is detached Glowny() is null although its
// place remains.
void TZestawFormul::OdlaczFormularz(TCustomFormul* dokument) {
    const auto czlonek = std::ranges::find(czlonkowie_, dokument, &tCzlonekZestawu::Dokument);
    if (!dokument || czlonek == czlonkowie_.end())
        return;
    czlonek->Dokument = nullptr;
    aktualizacja_->Zapomnij(dokument);
    dokument->Dane().Zestaw = nullptr;
    dokument->UstawAlias({});
    dokument->UstawUkryty(false);
    UzywajFormularza(dokument, false);
}

// With members [PITO, PIT36 as return, X], all open, and a registry listing NIP1 and PITO, the
// result is [PIT36, NIP1 without a document, PITO, X]. Alias, form and description come from the
// registry, and just the document is carried over from the old entry. Unattached members that the
// registry does not name are dropped.
void TZestawFormul::UzupelnijAliasy(TFormularz& glowny) {
    if (!Glowny())
        DodajFormularz({glowny.DajAlias(), glowny.NazwaFormularza, glowny.DajOpis(), &glowny}, true);

    QList<tCzlonekZestawu> pozostali = czlonkowie_;
    // takeAt needs the old index, so indeksGlownego_ is reset to 0 only afterwards.
    czlonkowie_ = {pozostali.takeAt(indeksGlownego_)};
    indeksGlownego_ = 0;
    for (tCzlonekZestawu zalacznik : WczytajAliasy(glowny.NazwaFormularza)) {
        if (const qsizetype indeks = IndeksCzlonka(pozostali, zalacznik.Alias, zalacznik.Formularz); indeks >= 0)
            zalacznik.Dokument = pozostali.takeAt(indeks).Dokument;
        czlonkowie_ << zalacznik;
    }
    // An open member that the return does not name stays, and so is still saved with the set.
    std::ranges::copy_if(pozostali, std::back_inserter(czlonkowie_), &tCzlonekZestawu::Dokument);
}

void TZestawFormul::OpiszZalaczniki() {
    const tStringListEx aliasy = Glowny()->DajListeAliasow();
    for (tCzlonekZestawu& czlonek : czlonkowie_) {
        // The module's own wording replaces the registry's and is stored without the " [do ... ]"
        // ending. OpisFormularza reads it back below and adds the ending afresh, so repeated calls
        // do not pile it up.
        if (const int linia = aliasy.IndexOfName(QString(przedrostekOpisu + czlonek.Alias)); linia >= 0)
            czlonek.Opis = WartoscLinii(aliasy[linia]);
        if (czlonek.Dokument && !CzyGlowny(czlonek.Dokument))
            czlonek.Dokument->UstawOpis(OpisFormularza(czlonek.Formularz, czlonek.Alias, true));
    }
}

void TZestawFormul::BudujZaleznosci() {
    // Dodaj appends, so without clearing, a second build would list each target twice.
    aktualizacja_->Zaleznosci.Wyczysc();
    for (TFormularz* dokument : DokumentyZestawu()) {
        for (const QString& linia : dokument->DajListeZaleznosci())
            aktualizacja_->Zaleznosci.Dodaj(*dokument, linia);
    }
}

void TZestawFormul::PrzeniesStrony(TFormularz& zalacznik) {
    zalacznik.Obliczenia().ZapomnijNadpisane();
    aktualizacja_->ZlecCaly(zalacznik);
}

void TZestawFormul::ObliczPrzyOtwarciu() {
    const auto oblicz = [this] {
        for (TFormularz* dokument : DokumentyZestawu())
            dokument->ObliczPrzyOtwarciu();
    };
    if (Glowny())
        aktualizacja_->Razem(oblicz);
    else
        oblicz();
}

// The annexes are queued before the return is calculated. The check comes after the block, once
// the loading mark has been lowered again.
void TZestawFormul::PrzeliczPoDolaczeniu(const QList<TFormularz*>& nowe) {
    TFormularz* const glowny = Glowny();
    if (!glowny || nowe.isEmpty())
        return;
    OpiszZalaczniki();
    for (TFormularz* zalacznik : nowe)
        PrzeniesStrony(*zalacznik);
    {
        // While it is being loaded, a return takes no names from its annexes: a new one's are not the person's word.
        const TPodniesienie wczytywanie(glowny->Dane().Wczytywanie);
        glowny->ObliczCaly();
    }
    glowny->SprawdzCaly();
    glowny->Dane().ZaznaczZmiane();
}

// The annex is still attached while the return is recalculated, but marked as leaving. Only then
// is it detached, given back its module's description and calculated alone. The dependencies are
// rebuilt last because the table still holds targets in the detached document. When the return
// itself is detached, no other member is recalculated.
void TZestawFormul::OdlaczOdZestawu(TFormularz& dokument) {
    if (AliasFormularza(&dokument).isEmpty())
        return;
    TFormularz* const glowny = CzyGlowny(&dokument) ? nullptr : Glowny();
    if (glowny) {
        // Without the annex, the fields that it fed would be the person's own and keep their values.
        const QScopedValueRollback odlaczanie(aktualizacja_->Odlaczany, &dokument);
        glowny->ObliczCaly();
    }

    OdlaczFormularz(&dokument);
    dokument.UstawOpis(dokument.OpisZModulu());
    dokument.ObliczCaly();
    BudujZaleznosci();
    if (glowny) {
        glowny->SprawdzCaly();
        glowny->Dane().ZaznaczZmiane();
    }
}
