/*
 * Paints a round lamp whose look depends on its colour, on whether it is lit and on whether it is
 * enabled. A change of any of these emits OnChangeState, which the constructor ties to update(),
 * so a repaint needs no other call. Barwa works out the colour at paint time and Rysuj, which
 * descendants may replace, shades it.
 */
#include "arvlib/controls/lampka.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

#include <utility>

namespace {

constexpr QSize rozmiar(12, 13);
// From 0.5 to 11.5 across, so that an outline 1 pixel wide just fits into the 12 pixels.
constexpr QRectF klosz(0.5, 1, 11, 11);
constexpr QPointF odblask(4.5, 4.5);
// In percent of the lamp's colour.
constexpr int jasnoscOdblasku = 170;
constexpr int ciemnoscOprawki = 150;

} // namespace

TLED::TLED(QWidget* rodzic) : QWidget(rodzic) {
    setFixedSize(rozmiar);
    connect(this, &TLED::OnChangeState, this, qOverload<>(&QWidget::update));
}

void TLED::SetLit(bool swieci) {
    // The old value comes back from the exchange, so setting the same state again is silent.
    if (std::exchange(swieci_, swieci) != swieci)
        emit OnChangeState();
}

void TLED::SetColor(TLEDColor kolor) {
    if (std::exchange(kolor_, kolor) != kolor)
        emit OnChangeState();
}

void TLED::changeEvent(QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::EnabledChange)
        emit OnChangeState();
    QWidget::changeEvent(zdarzenie);
}

void TLED::mouseReleaseEvent(QMouseEvent* zdarzenie) {
    // Letting go outside the lamp is no click.
    if (zdarzenie->button() == Qt::LeftButton && rect().contains(zdarzenie->pos()))
        emit OnClick();
    QWidget::mouseReleaseEvent(zdarzenie);
}

void TLED::paintEvent(QPaintEvent*) {
    QPainter malarz(this);
    Rysuj(malarz);
}

void TLED::Rysuj(QPainter& malarz) const {
    const QColor barwa = Barwa();
    QRadialGradient szklo(klosz.center(), klosz.width() / 2, odblask);
    szklo.setColorAt(0, barwa.lighter(jasnoscOdblasku));
    szklo.setColorAt(1, barwa);

    malarz.setRenderHint(QPainter::Antialiasing);
    malarz.setPen(barwa.darker(ciemnoscOprawki));
    malarz.setBrush(szklo);
    malarz.drawEllipse(klosz);
}

QColor TLED::Barwa() const {
    if (!isEnabled())
        return Qt::lightGray;
    switch (kolor_) {
    case TLEDColor::lcGreen: return swieci_ ? Qt::green : Qt::darkGreen;
    case TLEDColor::lcYellow: return swieci_ ? Qt::yellow : Qt::darkYellow;
    default: return swieci_ ? Qt::red : Qt::darkRed;
    }
}
