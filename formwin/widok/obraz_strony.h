#pragma once

#include <QPixmap>
#include <QRect>

class QPainter;
class QWidget;
class TCustomFormul;

/// A page at one magnification: its content with a white margin, in pixels.
struct tKartkaWidoku {
    tKartkaWidoku() = default;
    tKartkaWidoku(const QRect& zasieg, qreal pikseliNaJednostke);

    QRect NaPiksele(const QRect& prostokat) const;
    QPointF NaPiksele(QPointF punkt) const { return Margines + punkt * Skala; }
    QPointF NaStrone(QPointF piksel) const { return (piksel - Margines) / Skala; }
    /// Makes the painter take the page's own units.
    void UstawOdwzorowanie(QPainter& malarz) const;

    qreal Skala = 1; ///< pixels to a tenth of a millimetre
    QPoint Margines; ///< where the content begins
    QSize Rozmiar;
};

/// The picture of a page, drawn whole by the form's module and kept until something changes.
class TObrazStrony {
public:
    /// Draws only when there is no picture of this page, size and screen density yet.
    const QPixmap& Daj(TCustomFormul& dokument, int strona, const tKartkaWidoku& kartka, const QWidget& okno);
    void Uniewaznij() { obraz_ = {}; }
    /// How often the module has drawn the page.
    int Rysowania() const { return rysowania_; }

private:
    QPixmap obraz_;
    int rysowania_ = 0;
    int strona_ = 0;
    qreal skala_ = 0;
};
