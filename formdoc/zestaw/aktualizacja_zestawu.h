#pragma once

#include "formdoc/dane/haki_zestawu.h"
#include "formdoc/zestaw/zaleznosci.h"

#include <QHash>
#include <QList>

class TFormularz;
class TZestawFormul;

/// Keeps the members of a set in step.
///
/// Annexes always go first: the return calculates no field while an annex has work pending. Names and addresses
/// flow both ways, and the return takes any annex's text that differs from its own; so an annex must have taken
/// the return's new text before the return looks at it again.
class TAktualizacjaZestawu final : public THakiZestawu {
public:
    explicit TAktualizacjaZestawu(const TZestawFormul& zestaw) : zestaw_(zestaw) {}

    std::intptr_t DostepDoPolaZestawu(const tPytanieDostepu& pytanie) override;
    void ZmianaPola(const QString& alias, quint16 pole) override;
    void Aktualizuj(TCustomFormul& czlonek, const std::function<void()>& obliczenie) override;
    bool PrzedPolem(TCustomFormul& czlonek) override;
    /// Several members' calculations as one update, summed up once at its end: each of them alone would sum up
    /// the others again.
    void Razem(const std::function<void()>& obliczenia);

    /// Makes the whole of a member due.
    void ZlecCaly(const TCustomFormul& czlonek) { oczekujace_[&czlonek] << tZakresPol(); }
    /// After a change of members.
    void Zapomnij(const TCustomFormul* czlonek);

    const QList<TFormularz*>& Przeliczone() const { return przeliczone_; }

    TZaleznosci Zaleznosci;
    /// The member that is leaving: the others see it as present but empty, and it follows them no more.
    TFormularz* Odlaczany = nullptr;

private:
    void PoczatekZmian(const TCustomFormul& czlonek);
    /// Sums up the other members, now that all values are settled; all of them without `czlonek`.
    void KoniecZmian(const TCustomFormul* czlonek);
    bool WykonajPrzeliczenia(bool takzeGlownego);
    TFormularz* NastepnyDoPrzeliczenia(bool takzeGlownego) const;

    const TZestawFormul& zestaw_;
    QHash<const TCustomFormul*, QList<tZakresPol>> oczekujace_;
    QList<TFormularz*> przeliczone_;
    const TCustomFormul* rozpoczynajacy_ = nullptr; ///< whose calculation began the update under way
};
