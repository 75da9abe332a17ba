#pragma once

#include "contract/kontekst_druku.h"

#include <QColor>
#include <QPainter>

/// The context's painter for the time of one entry, shifted and turned as the context says. On a screen image,
/// upright edges fall on whole pixels, so that they are sharp and of even width at every zoom.
class tPlotno {
public:
    explicit tPlotno(const tKontekstDruku& kontekst);
    ~tPlotno();
    Q_DISABLE_COPY_MOVE(tPlotno)

    const tKontekstDruku& Kontekst() const { return kontekst_; }
    QPainter& Painter() const { return painter_; }
    bool Flaga(tFlagaDruku flaga) const { return kontekst_.Flagi.testFlag(flaga); }

    /// The colour of this number, unless the context forces another.
    QColor Kolor(quint8 numer) const;
    /// The clip test.
    bool Widoczny(const QRectF& miejsce) const;
    /// The part that passes it.
    QRectF Obetnij(const QRectF& miejsce) const;
    /// How many of the device's pixels a length takes.
    qreal WPikselach(qreal dlugosc) const { return dlugosc * skala_; }

    void Wypelnij(const QRectF& miejsce, const QBrush& pedzel);
    void Kreska(const QLineF& kreska, qreal grubosc, const QColor& kolor, Qt::PenStyle styl = Qt::SolidLine);
    /// An outline that lies inside the rectangle.
    void Obrys(const QRectF& miejsce, qreal grubosc, const QColor& kolor);
    /// A width of 0 leaves the outline out.
    void Owal(const QRectF& miejsce, qreal grubosc, const QColor& kolor, const QBrush& pedzel);
    void Przekatne(const QRectF& miejsce, qreal grubosc, const QColor& kolor);

private:
    QRectF PasKreski(const QLineF& kreska, qreal grubosc) const;
    void WypelnijRowno(const QRectF& miejsce, const QBrush& pedzel);

    const tKontekstDruku& kontekst_;
    QPainter& painter_;
    QRectF obcinanie_; ///< in the tables' coordinates
    QTransform doPikseli_;
    QTransform zPikseli_;
    qreal skala_ = 1;
    bool raster_ = false;
};
