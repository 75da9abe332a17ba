/*
 * Paints a line from one corner to the opposite one; each setter stores its value and asks for a
 * repaint, even when nothing changed.
 */
#include "arvlib/controls/linia.h"

#include <QPainter>

void TAdvLine::SetColor(const QColor& kolor) {
    kolor_ = kolor;
    update();
}

void TAdvLine::SetOdbicie(bool odbicie) {
    odbicie_ = odbicie;
    update();
}

void TAdvLine::paintEvent(QPaintEvent*) {
    QPainter malarz(this);
    malarz.setPen(kolor_);
    if (odbicie_)
        malarz.drawLine(rect().topRight(), rect().bottomLeft());
    else
        malarz.drawLine(rect().topLeft(), rect().bottomRight());
}
