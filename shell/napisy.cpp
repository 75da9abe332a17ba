#include "shell/napisy.h"

#include "platform/fonts.h"

#include <QLabel>
#include <QPainter>

namespace {

/// Paints its shadow itself: an effect would first draw the label into a picture of its own and then blur that,
/// which costs more than the letters drawn twice.
class TNapisZCieniem : public QLabel {
public:
    TNapisZCieniem(const QString& tekst, const QColor& kolorCienia) : QLabel(tekst), kolorCienia_(kolorCienia) {}

protected:
    void paintEvent(QPaintEvent*) override {
        constexpr int przesuniecie = 1;
        QPainter malarz(this);
        const QRect obszar = contentsRect().adjusted(0, 0, -przesuniecie, -przesuniecie);
        const int flagi = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
        malarz.setPen(kolorCienia_);
        malarz.drawText(obszar.translated(przesuniecie, przesuniecie), flagi, text());
        malarz.setPen(palette().color(foregroundRole()));
        malarz.drawText(obszar, flagi, text());
    }

private:
    QColor kolorCienia_;
};

} // namespace

QFont Pogrubiona() {
    QFont czcionka;
    czcionka.setBold(true);
    return czcionka;
}

QLabel* NapisZCieniem(const QString& tekst, int wysokosc, const QColor& kolor, const QColor& kolorCienia) {
    auto* napis = new TNapisZCieniem(tekst, kolorCienia);
    napis->setAlignment(Qt::AlignCenter);
    napis->setWordWrap(true);
    napis->setTextFormat(Qt::PlainText);

    QFont czcionka(platform::FontFamily("Arial CE"), -1, QFont::Bold);
    czcionka.setPixelSize(wysokosc);
    napis->setFont(czcionka);
    QPalette kolory;
    kolory.setColor(QPalette::WindowText, kolor);
    napis->setPalette(kolory);
    return napis;
}
