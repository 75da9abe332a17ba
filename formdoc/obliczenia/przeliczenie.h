#pragma once

#include "formdoc/obliczenia/pola_nadpisane.h"
#include "formdoc/obliczenia/rozmowa.h"

#include <QSet>

#include <optional>
#include <vector>

/// What the passes of one document remember from one to the next.
struct tStanPrzeliczen {
    TPolaNadpisane Nadpisane;
    /// No pass touches these: the field just typed, and those whose calculation is under way.
    QList<TNrPola> PolaWObliczeniu;
    /// Typed or changed since the document was last summed up.
    QSet<TNrPola> Zmienione;
    /// The module named the field just typed, alone, among those that the edit decides.
    bool WpisaneDoObliczenia = false;
};

/// The pass that changes the values of one sheet. It always calculates the first place of the order that is due.
/// A changed value makes all later places due, and those earlier ones that the module names for it.
class TPrzeliczenie {
public:
    TPrzeliczenie(TRozmowa& rozmowa, tStanPrzeliczen& stan, int stronica);

    /// Puts a value into its display form.
    void Formatuj(quint16 pole);

    /// Calculates until nothing is due. `wpisane` is for the pass that follows a person's edit of that field.
    void Wykonaj(tMiejsca miejsca, std::optional<quint16> wpisane);

    bool ZmieniloWartosci() const { return zmienilo_; }

private:
    void Zaznacz(tMiejsca miejsca);
    void Zaznacz(const QList<tZakresPol>& zakresy);
    void ZwolnijNadpisane(tMiejsca miejsca);
    void ObliczZaznaczone();
    void ZaznaczZalezneOdZmienionych();
    void ObliczMiejsce(int miejsce);
    bool PrzyjmijWynik(TNrPola klucz, const tOdpowiedzModulu& odpowiedz);
    bool Zapisz(TNrPola klucz, const QString& tekst, const QString& wzor);
    bool ZestawDogonil();

    TRozmowa& rozmowa_;
    TCustomFormul& formularz_;
    tStanPrzeliczen& stan_;
    int stronica_;
    std::vector<bool> doObliczenia_;
    QList<quint16> swiezoZmienione_;
    bool zmienilo_ = false;
};
