#pragma once

#include "formdoc/obliczenia/przeliczenie.h"
#include "formdoc/obliczenia/zlecenie_obliczen.h"

class TCustomFormul;

/// A document's calculation, in two steps. First the values are recalculated, here and wherever the set needs it,
/// until none changes. Only then is each touched document summed up: checked, which alone gives its messages,
/// and given its second texts. So no message speaks of a value that was about to change.
///
/// Nothing happens while the document has no module or its calculations are suspended.
class TObliczenia {
public:
    explicit TObliczenia(TCustomFormul& formularz);

    /// Both steps, for the document and its set.
    bool Oblicz(const tZlecenieObliczen& zlecenie);

    // The two steps for a member that a change in another one reached.
    /// Recalculates, as one, the range that holds all of these; an empty range means the whole form.
    void PrzeliczZalezne(const QList<tZakresPol>& zakresy);
    void Podsumuj(TNrPola zmienione = zadnePole);

    void Formatuj(const QList<TNrPola>& pola);
    bool Kontroluj(const tZlecenieObliczen& zlecenie);
    int SprawdzPole(TNrPola klucz);

    /// Learns anew which values were typed over calculated ones. The set must be up to date.
    void OdnotujWszystkieNadpisane();
    void ZapomnijNadpisane() { stan_.Nadpisane.ZapomnijWszystkie(); }
    void ZapomnijNadpisane(TNrPola klucz) { stan_.Nadpisane.Zapomnij(klucz); }

    bool KomunikatyAktualne() const { return komunikatyAktualne_; }
    void UniewaznijKomunikaty() { komunikatyAktualne_ = false; }
    bool PoleObliczone(TNrPola klucz) const { return polaObliczone_.contains(klucz); }
    int Zagniezdzenie() const { return zagniezdzenie_; }

private:
    bool Czynne() const;
    int IloscStronic() const;
    bool PrzeliczWartosci(const tZlecenieObliczen& zlecenie);
    void OdnotujNadpisane(const QSet<TNrPola>& pola);
    void SprawdzStronice(TRozmowa& rozmowa, int stronica);
    bool OdnowTekstyDodatkowe(TRozmowa& rozmowa, tMiejsca miejsca, bool zDalszymi = true);

    TCustomFormul& formularz_;
    tStanPrzeliczen stan_;
    QSet<TNrPola> polaObliczone_;
    bool komunikatyAktualne_ = false;
    int zagniezdzenie_ = 0;
};
