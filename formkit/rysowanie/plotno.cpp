/*
 * Prepares the context's painter for the page and draws fills, lines, outlines and ovals with it.
 * The constructor works out the page transform, the clip area in the tables' coordinates and the
 * mapping to device pixels once; the drawing methods rely on these, so the painter's transform
 * must be the same at each call. On a raster device whose mapping has no rotation or shear, fills
 * and straight solid lines are snapped to whole pixels. The destructor gives the painter back its
 * earlier state.
 */
#include "formkit/rysowanie/plotno.h"

#include <QPaintEngine>

#include <cmath>

namespace {

// Qt applies the last added step first: the shift, then the half turn, then the move back onto the
// page. With an extent of 800 by 1000 and no shift, the point (100, 200) lands at (700, 800).
QTransform PolozenieStrony(const tKontekstDruku& kontekst) {
    QTransform polozenie;
    if (kontekst.Flagi.testFlag(tFlagaDruku::Obrot180)) {
        const auto [x1, y1, x2, y2] = kontekst.Zasieg;
        polozenie.translate(x2 - x1, y2 - y1).scale(-1, -1);
    }
    return polozenie.translate(kontekst.PrzesuniecieX, 0);
}

// Halves go up for negative coordinates too: -1.5 becomes -1, where std::round would give -2.
// Edges one pixel apart therefore stay one pixel apart on both sides of zero.
QPointF DoPiksela(QPointF punkt) {
    return {std::floor(punkt.x() + 0.5), std::floor(punkt.y() + 0.5)};
}

QRectF Wnetrze(const QRectF& miejsce, qreal odstep) {
    return miejsce.adjusted(odstep, odstep, -odstep, -odstep);
}

} // namespace

tPlotno::tPlotno(const tKontekstDruku& kontekst) : kontekst_(kontekst), painter_(*kontekst.Painter) {
    const QTransform polozenie = PolozenieStrony(kontekst);
    // The clip area is given in the coordinates that hold before the page transform, so the
    // inverse brings it to those of the entries.
    obcinanie_ = polozenie.inverted().mapRect(kontekst.Obcinanie);
    painter_.save();
    painter_.setTransform(polozenie, true);
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter_.setBackgroundMode(Qt::TransparentMode);

    // Read after the page transform is set, since it has to include it.
    doPikseli_ = painter_.deviceTransform();
    zPikseli_ = doPikseli_.inverted();
    // The determinant is the factor for areas, so its root is the one for lengths: a scale of 2
    // both ways gives 4, and then 2.
    skala_ = std::sqrt(std::abs(doPikseli_.determinant()));
    raster_ = painter_.isActive() && painter_.paintEngine()->type() == QPaintEngine::Raster &&
              doPikseli_.type() <= QTransform::TxScale;
}

tPlotno::~tPlotno() {
    painter_.restore();
}

QColor tPlotno::Kolor(quint8 numer) const {
    // Comes before the tests for special numbers, so a forced colour replaces white and black as
    // well.
    if (kontekst_.KolorWymuszony != bezKoloru)
        numer = kontekst_.KolorWymuszony;
    if (numer == kolorBialy)
        return Qt::white;
    if (numer == bezKoloru || numer > kontekst_.Kolory.size())
        return Qt::black;
    return QColor::fromRgb(kontekst_.Kolory[numer - 1]);
}

bool tPlotno::Widoczny(const QRectF& miejsce) const {
    // Accents, slanted letters and the widths of pens reach a little beyond their places.
    constexpr qreal zapas = 8;
    // The margin also gives level and upright lines an area; QRectF::intersects returns false for
    // a rectangle without width or height.
    return Flaga(tFlagaDruku::BezObcinania) || obcinanie_.intersects(Wnetrze(miejsce, -zapas));
}

QRectF tPlotno::Obetnij(const QRectF& miejsce) const {
    return Flaga(tFlagaDruku::BezObcinania) ? miejsce : miejsce & obcinanie_;
}

void tPlotno::WypelnijRowno(const QRectF& miejsce, const QBrush& pedzel) {
    // The hint stays off afterwards; Kreska and Owal set it for themselves.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.fillRect(miejsce, pedzel);
}

void tPlotno::Wypelnij(const QRectF& miejsce, const QBrush& pedzel) {
    if (miejsce.isEmpty())
        return;
    if (!raster_)
        return WypelnijRowno(miejsce, pedzel);
    const QRectF piksele = doPikseli_.mapRect(miejsce);
    // Edges are rounded, not sizes: an area from 10.4 to 12.6 pixels fills 10 to 13, and a
    // neighbour that begins at 12.6 begins at 13 too, with no gap or overlap.
    WypelnijRowno(zPikseli_.mapRect(QRectF(DoPiksela(piksele.topLeft()), DoPiksela(piksele.bottomRight()))), pedzel);
}

/// The rectangle that an upright or level line covers, square ends included.
QRectF tPlotno::PasKreski(const QLineF& kreska, qreal grubosc) const {
    const QRectF os = QRectF(kreska.p1(), kreska.p2()).normalized();
    if (!raster_)
        return Wnetrze(os, -grubosc / 2);
    const qreal piksele = std::max<qreal>(1, std::round(WPikselach(grubosc)));
    const QPointF polowa(piksele / 2, piksele / 2);
    const QRectF naEkranie = doPikseli_.mapRect(os);
    return zPikseli_.mapRect(
        QRectF(DoPiksela(naEkranie.topLeft() - polowa), DoPiksela(naEkranie.bottomRight() - polowa) + 2 * polowa));
}

void tPlotno::Kreska(const QLineF& kreska, qreal grubosc, const QColor& kolor, Qt::PenStyle styl) {
    const bool prosta = kreska.dx() == 0 || kreska.dy() == 0;
    if (prosta && styl == Qt::SolidLine)
        return WypelnijRowno(PasKreski(kreska, grubosc), kolor);

    // On a raster device the pen is at least one pixel wide: at a scale of 0.5 that is 2 units.
    QPen pioro(kolor, raster_ ? std::max(grubosc, 1 / skala_) : grubosc, styl, Qt::FlatCap);
    // Dash lengths count in pen widths: a pen of 2 gives dots of 2 and gaps of 6.
    if (styl == Qt::DotLine)
        pioro.setDashPattern({1, 3});
    painter_.setRenderHint(QPainter::Antialiasing, !prosta);
    painter_.setPen(pioro);
    painter_.drawLine(kreska);
}

void tPlotno::Obrys(const QRectF& miejsce, qreal grubosc, const QColor& kolor) {
    const QRectF os = Wnetrze(miejsce, grubosc / 2);
    // The square ends that PasKreski adds fill the corners where two sides meet.
    for (const QLineF& bok : {QLineF(os.topLeft(), os.topRight()), QLineF(os.bottomLeft(), os.bottomRight()),
                              QLineF(os.topLeft(), os.bottomLeft()), QLineF(os.topRight(), os.bottomRight())})
        Kreska(bok, grubosc, kolor);
}

void tPlotno::Owal(const QRectF& miejsce, qreal grubosc, const QColor& kolor, const QBrush& pedzel) {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(grubosc > 0 ? QPen(kolor, grubosc) : QPen(Qt::NoPen));
    painter_.setBrush(pedzel);
    painter_.drawEllipse(Wnetrze(miejsce, grubosc / 2));
}

void tPlotno::Przekatne(const QRectF& miejsce, qreal grubosc, const QColor& kolor) {
    Kreska({miejsce.topLeft(), miejsce.bottomRight()}, grubosc, kolor);
    Kreska({miejsce.bottomLeft(), miejsce.topRight()}, grubosc, kolor);
}
