#pragma once

#include "contract/procedura_pola.h"
#include "platform/real.h"

#include <QDialog>

#include <array>

class QAction;
class TARVEdit;

inline constexpr int miesiecyWRoku = 12;

struct tLimityRehabilitacji {
    Real Leki = 0; ///< only what a month's medicines cost above this is deducted
    Real Inne = 0; ///< the most that the other limited expenses give in a year
};

struct tWydatkiRehabilitacyjne {
    std::array<Real, miesiecyWRoku> Leki{};
    Real Inne = 0;
    Real BezLimitu = 0;
};

/// Works out the deduction from a year's rehabilitation expenses as they are typed.
class Tform_odlRehabilitacyjne : public QDialog {
    Q_OBJECT

public:
    /// `opis` says which position of which document it is for.
    Tform_odlRehabilitacyjne(const ParametryProceduryPola& parametry, int rok, const QString& opis, QWidget* rodzic);

    void UstawLimity(const tLimityRehabilitacji& limity);
    void UstawWydatki(const tWydatkiRehabilitacyjne& wydatki);
    tWydatkiRehabilitacyjne DajWydatki() const;
    Real DajOdliczenie() const;

    /// Stays open over a faulty amount, and when the person leaves a printed or read-only form as it is.
    void accept() override;

private:
    struct tPozycja {
        TARVEdit* Wydatek = nullptr;
        TARVEdit* Odliczenie = nullptr;
    };

    QWidget* StronaLekow();
    QWidget* StronaInnych();
    QLayout* WierszSumy();
    TARVEdit* NowaKwota(const QString& nazwa);
    TARVEdit* NowyLimit(const QString& nazwa);
    QWidget* NowyPrzyciskPomocy(const QString& nazwa) const;
    void Przelicz();
    /// No amount of the calculator is below 0, so neither is the deduction.
    bool BezUjemnych() const;

    ParametryProceduryPola parametry_;
    QAction* pomoc_;
    TARVEdit* limitLekow_ = nullptr;
    TARVEdit* limitInnych_ = nullptr;
    std::array<tPozycja, miesiecyWRoku> leki_;
    tPozycja inne_;
    TARVEdit* bezLimitu_ = nullptr;
    TARVEdit* razem_ = nullptr;
};
