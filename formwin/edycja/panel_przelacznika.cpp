#include "formwin/edycja/panel_przelacznika.h"

#include "arvlib/controls/przelaczniki.h"
#include "formwin/widok/widok_formularza.h"

#include <QPainter>

namespace {

/// The highlight stands round the printed box.
constexpr int gruboscRamki = 2;

} // namespace

/// Looks like the printed box at every zoom, which the style's check box would not.
class TPanelPrzelacznika::TKratka : public TCheckBoxARV {
public:
    using TCheckBoxARV::TCheckBoxARV;

protected:
    void paintEvent(QPaintEvent*) override {
        const QRect wnetrze = rect().adjusted(gruboscRamki, gruboscRamki, -gruboscRamki, -gruboscRamki);
        QPainter malarz(this);
        malarz.fillRect(rect(), kolorRamkiPola);
        malarz.fillRect(wnetrze, kolorTla);
        if (!isChecked())
            return;

        const qreal grubosc = wnetrze.height() / 9.0;
        const QRectF krzyzyk = QRectF(wnetrze).adjusted(grubosc, grubosc, -grubosc, -grubosc);
        malarz.setRenderHint(QPainter::Antialiasing);
        malarz.setPen(QPen(Qt::black, grubosc));
        malarz.drawLine(krzyzyk.topLeft(), krzyzyk.bottomRight());
        malarz.drawLine(krzyzyk.bottomLeft(), krzyzyk.topRight());
    }
};

TPanelPrzelacznika::TPanelPrzelacznika(QWidget* rodzic) : TPanelPola(rodzic), przelacznik_(new TKratka(this)) {
    setObjectName("Panel_przelFormul");
    przelacznik_->setObjectName("check_przelFormul");
}

void TPanelPrzelacznika::Uloz(const QRect& pole, int) {
    // The buttons follow the box, so that the panel covers nothing of the page before it.
    const QRect kratka = pole.adjusted(-gruboscRamki, -gruboscRamki, gruboscRamki, gruboscRamki);
    const int przyciski = SzerokoscPrzyciskow(kratka.height());
    setGeometry(kratka.adjusted(0, 0, przyciski, 0));
    przelacznik_->setGeometry({{0, 0}, kratka.size()});
    UlozPrzyciski({kratka.width() + przyciski, 0}, kratka.height());
}

void TPanelPrzelacznika::paintEvent(QPaintEvent*) {
    QPainter malarz(this);
    malarz.fillRect(rect(), kolorRamkiPola);
    malarz.fillRect(rect().adjusted(1, 1, -1, -1), kolorTla);
}

QWidget& TPanelPrzelacznika::Kontrolka() const {
    return *przelacznik_;
}
