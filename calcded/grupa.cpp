#include "calcded/grupa.h"

#include <QPainter>

namespace {

constexpr QColor kolorPaska(0x80, 0x80, 0x80);
constexpr int marginesNapisu = 2;

} // namespace

TARVGroupBox::TARVGroupBox(const QString& napis, const QColor& tlo, QWidget* rodzic)
    : QGroupBox(napis, rodzic), tlo_(tlo) {
    // The desktop's text colour may be meant for a dark background.
    QPalette paleta = palette();
    paleta.setColor(QPalette::WindowText, Qt::black);
    setPalette(paleta);
}

void TARVGroupBox::paintEvent(QPaintEvent*) {
    const QRect pasek(0, 0, width(), fontMetrics().height() + 2 * marginesNapisu);
    QPainter malarz(this);
    malarz.fillRect(rect(), tlo_);
    malarz.fillRect(pasek, kolorPaska);
    malarz.setPen(kolorPaska);
    malarz.drawRect(rect().adjusted(0, 0, -1, -1));
    malarz.setPen(Qt::white);
    malarz.drawText(pasek.adjusted(marginesNapisu, 0, 0, 0), Qt::AlignVCenter, title());
}
