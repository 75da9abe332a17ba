/*
 * Paints an image without the pixels of one colour and tracks whether the mouse is over a painted
 * one. The widget takes its fixed size from the image, and painting and hit test share the same
 * image and colour.
 */
#include "formwin/print/okna/tran_image.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QSize rozmiarBezObrazu(30, 30);

} // namespace

void RysujPrzezroczyscie(QPainter& painter, const QImage& obraz, QPoint polozenie, const QColor& kolor) {
    QPixmap pixmap = QPixmap::fromImage(obraz);
    // Pixels of exactly this colour are masked out; an invalid colour sets no mask.
    if (kolor.isValid())
        pixmap.setMask(pixmap.createMaskFromColor(kolor));
    painter.drawPixmap(polozenie, pixmap);
}

TTranImage::TTranImage(QWidget* rodzic) : QWidget(rodzic) {
    setMouseTracking(true);
    setFixedSize(rozmiarBezObrazu);
}

void TTranImage::SetBitMap(const QImage& obraz) {
    obraz_ = obraz;
    setFixedSize(obraz.isNull() ? rozmiarBezObrazu : obraz.deviceIndependentSize().toSize());
    update();
}

void TTranImage::SetTransparentColor(const QColor& kolor) {
    przezroczysty_ = kolor;
    update();
}

void TTranImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (obraz_.isNull())
        painter.fillRect(rect(), Qt::white);
    else
        RysujPrzezroczyscie(painter, obraz_, {}, przezroczysty_);
}

void TTranImage::mouseMoveEvent(QMouseEvent* event) {
    // Mouse positions are in logical units: at ratio 2, point (10, 5) is pixel (20, 10). valid()
    // comes first, because pixelColor needs a position inside the image.
    const QPoint piksel = (event->position() * obraz_.devicePixelRatio()).toPoint();
    nadObrazem_ = obraz_.valid(piksel) && obraz_.pixelColor(piksel) != przezroczysty_;
    QWidget::mouseMoveEvent(event);
}
