/*
 * Carries a change in one member of a set to the members that depend on it. ZmianaPola queues the
 * ranges of fields to recalculate in oczekujace_; Aktualizuj and Razem run a calculation, let
 * WykonajPrzeliczenia work off the queue and then have the members summed up. While
 * rozpoczynajacy_ is set, a nested call only calculates and leaves the rest to the outer one.
 */
#include "formdoc/zestaw/aktualizacja_zestawu.h"

#include "arvlib/core/klepsydra.h"
#include "formdoc/obliczenia/obliczenia.h"
#include "formdoc/zestaw/zestaw_formul.h"

#include <QScopedValueRollback>

namespace {

/// Far more than sound dependencies need; this only ends those that never settle.
constexpr int maxPrzeliczen = 200;

} // namespace

std::intptr_t TAktualizacjaZestawu::DostepDoPolaZestawu(const tPytanieDostepu& pytanie) {
    TFormularz* const czlonek = zestaw_.Dokument(*pytanie.Alias);
    // Presence is answered before any blanking, so the leaving member still counts as present.
    if (!czlonek || pytanie.Polecenie == tPolecenieDostepu::JestZalacznik)
        return czlonek != nullptr;

    tPytanieDostepu wprost = pytanie;
    wprost.Alias = nullptr;
    wprost.BezTekstuDodatkowego = true;
    tDaneFormul& dane = czlonek->Dane();
    // Blanked for this one answer only: the old value returns with the scope, and a member already
    // blanked stays so.
    const QScopedValueRollback wygaszenie(dane.Wygaszony, dane.Wygaszony || czlonek == Odlaczany);
    return dane.DostepDanych(wprost);
}

void TAktualizacjaZestawu::ZmianaPola(const QString& alias, quint16 pole) {
    for (const auto& [dokument, zakres] : Zaleznosci.Cele(alias.toUpper(), pole)) {
        // A member's dependency on itself is not queued, and a range already waiting is not added
        // twice.
        if (dokument != Odlaczany && dokument->DajAlias() != alias && !oczekujace_[dokument].contains(zakres))
            oczekujace_[dokument] << zakres;
    }
}

void TAktualizacjaZestawu::Aktualizuj(TCustomFormul& czlonek, const std::function<void()>& obliczenie) {
    if (rozpoczynajacy_)
        return obliczenie();
    const tKlepsydra klepsydra;
    {
        // Also an exception ends the update.
        const QScopedValueRollback trwanie(rozpoczynajacy_);
        // The rollback has kept the null before this sets rozpoczynajacy_, so the null comes back
        // when the block ends.
        PoczatekZmian(czlonek);
        obliczenie();
        WykonajPrzeliczenia(true);
    }
    KoniecZmian(&czlonek);
}

void TAktualizacjaZestawu::Razem(const std::function<void()>& obliczenia) {
    if (rozpoczynajacy_)
        return obliczenia();
    const tKlepsydra klepsydra;
    {
        const QScopedValueRollback trwanie(rozpoczynajacy_);
        // The return stands in as the one that began, so the set must have one by now.
        PoczatekZmian(*zestaw_.Glowny());
        obliczenia();
        WykonajPrzeliczenia(true);
    }
    KoniecZmian(nullptr);
}

void TAktualizacjaZestawu::PoczatekZmian(const TCustomFormul& czlonek) {
    rozpoczynajacy_ = &czlonek;
    przeliczone_.clear();
}

void TAktualizacjaZestawu::KoniecZmian(const TCustomFormul* czlonek) {
    // The return reads its annexes all over; an annex reads only what its dependencies name.
    for (TFormularz* inny : zestaw_.DokumentyZestawu()) {
        const bool doSprawdzenia = zestaw_.CzyGlowny(inny) || !inny->Obliczenia().KomunikatyAktualne();
        if (doSprawdzenia && inny != czlonek && inny != Odlaczany)
            inny->Obliczenia().Podsumuj();
    }
}

bool TAktualizacjaZestawu::PrzedPolem(TCustomFormul& czlonek) {
    // The return's own pending ranges stay queued here; they wait for the end of the update.
    return !oczekujace_.isEmpty() && zestaw_.CzyGlowny(&czlonek) && WykonajPrzeliczenia(false);
}

bool TAktualizacjaZestawu::WykonajPrzeliczenia(bool takzeGlownego) {
    for (int wykonane = 0; wykonane < maxPrzeliczen; ++wykonane) {
        TFormularz* const cel = NastepnyDoPrzeliczenia(takzeGlownego);
        if (!cel)
            return wykonane > 0;
        if (!przeliczone_.contains(cel))
            przeliczone_ << cel;
        // Taken off the queue before the calculation, so a range queued meanwhile makes the member
        // due again.
        cel->Obliczenia().PrzeliczZalezne(oczekujace_.take(cel));
    }
    // What is still waiting after the last permitted round is dropped, and the next update starts
    // with an empty queue.
    oczekujace_.clear();
    return true;
}

TFormularz* TAktualizacjaZestawu::NastepnyDoPrzeliczenia(bool takzeGlownego) const {
    TFormularz* const glowny = zestaw_.Glowny();
    // Searched anew for each round, since the last calculation may have made an earlier member
    // due.
    for (const tCzlonekZestawu& czlonek : zestaw_.Czlonkowie()) {
        if (czlonek.Dokument != glowny && oczekujace_.contains(czlonek.Dokument))
            return czlonek.Dokument;
    }
    return takzeGlownego && oczekujace_.contains(glowny) ? glowny : nullptr;
}

void TAktualizacjaZestawu::Zapomnij(const TCustomFormul* czlonek) {
    Zaleznosci.Wyczysc();
    oczekujace_.remove(czlonek);
    przeliczone_.removeIf([&](const TFormularz* przeliczony) { return przeliczony == czlonek; });
}
