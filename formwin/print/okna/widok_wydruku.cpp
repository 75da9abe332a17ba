/*
 * Draws the engine's preview into a kept pixmap and paints the widget from it, in a panel or in a
 * dialog that fills the screen. The engine's OdswiezPodglad empties the pixmap, and the next paint
 * event rebuilds it through Narysuj. A repaint with the same size and content only copies it.
 */
#include "formwin/print/okna/widok_wydruku.h"

#include "formwin/print/wydruk_formul.h"

#include <QBoxLayout>
#include <QPainter>
#include <QScreen>

namespace {

constexpr QSize najmniejszyWidok(260, 260);
constexpr int odstepOdBrzegu = 6;

/// A small preview is drawn up to this many pixels high and then reduced, so that thin lines keep their weight.
constexpr int wysokoscSzkicu = 1500;

} // namespace

TWidokWydruku::TWidokWydruku(TWydrukFormul& wydruk, QWidget* rodzic) : QFrame(rodzic), wydruk_(&wydruk) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setMinimumSize(najmniejszyWidok);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(&wydruk, &TWydrukFormul::OdswiezPodglad, this, &TWidokWydruku::Odswiez);
}

QSize TWidokWydruku::sizeHint() const {
    return najmniejszyWidok;
}

void TWidokWydruku::Odswiez() {
    obraz_ = {};
    update();
}

QPixmap TWidokWydruku::Narysuj(QSize piksele) const {
    // A height of 300 pixels gives 1500 / 300 = 5, so the sketch is five times larger each way;
    // above 750 the factor is 1. The inner qMax prevents division by zero, the outer one a factor
    // of 0 above 1500.
    const int krotnosc = qMax(1, wysokoscSzkicu / qMax(1, piksele.height()));
    QImage szkic(piksele * krotnosc, QImage::Format_RGB32);
    // The multiplied ratio keeps the painter in the widget's logical coordinates, so
    // contentsRect() fits at any factor.
    szkic.setDevicePixelRatio(devicePixelRatio() * krotnosc);
    szkic.fill(palette().color(QPalette::Dark));
    // Once the engine is destroyed the pointer is null and only the dark background is drawn.
    if (wydruk_) {
        QPainter painter(&szkic);
        wydruk_->RysujPodglad(painter, contentsRect() - (QMargins() + odstepOdBrzegu));
    }
    QPixmap obraz = QPixmap::fromImage(szkic.scaled(piksele, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    obraz.setDevicePixelRatio(devicePixelRatio());
    return obraz;
}

void TWidokWydruku::paintEvent(QPaintEvent* event) {
    // Sizes are compared in device pixels, so a resize, a new screen ratio or the pixmap emptied
    // by Odswiez leads to a new drawing.
    if (const QSize piksele = size() * devicePixelRatio(); obraz_.size() != piksele)
        obraz_ = Narysuj(piksele);
    QPainter(this).drawPixmap(0, 0, obraz_);
    QFrame::paintEvent(event);
}

TForm_widokWydruku::TForm_widokWydruku(TWydrukFormul& wydruk, QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::FramelessWindowHint) {
    setWindowTitle("Widok wydruku");
    setGeometry(screen()->availableGeometry());
    setWindowState(Qt::WindowMaximized);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins({});
    uklad->addWidget(new TWidokWydruku(wydruk));
}
