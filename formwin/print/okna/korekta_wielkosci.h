#pragma once

#include "platform/real.h"

#include <QDialog>

class QDoubleSpinBox;
class QGridLayout;

/// Stretches a page by a few millimetres or, which is the same, by a percentage of its size.
class Tform_korektaWielkosci : public QDialog {
    Q_OBJECT

public:
    /// The page's size is in tenths of a millimetre.
    explicit Tform_korektaWielkosci(QSize strona, QWidget* rodzic = nullptr);

    void UstawKorekte(Real procentX, Real procentY);
    Real DajKorekteX() const;
    Real DajKorekteY() const;

private:
    static QDoubleSpinBox* DodajOs(QGridLayout& siatka, const QString& podpis, const QString& os, int wymiar);

    QDoubleSpinBox* procentX_;
    QDoubleSpinBox* procentY_;
};
