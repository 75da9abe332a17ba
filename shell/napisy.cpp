#include "shell/napisy.h"

#include "platform/fonts.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>

QFont Pogrubiona() {
    QFont czcionka;
    czcionka.setBold(true);
    return czcionka;
}

QLabel* NapisZCieniem(const QString& tekst, int wysokosc, const QColor& kolor, const QColor& kolorCienia) {
    auto* napis = new QLabel(tekst);
    napis->setAlignment(Qt::AlignCenter);
    napis->setWordWrap(true);
    napis->setTextFormat(Qt::PlainText);

    QFont czcionka(platform::FontFamily("Arial CE"), -1, QFont::Bold);
    czcionka.setPixelSize(wysokosc);
    napis->setFont(czcionka);
    QPalette kolory;
    kolory.setColor(QPalette::WindowText, kolor);
    napis->setPalette(kolory);

    auto* cien = new QGraphicsDropShadowEffect(napis);
    cien->setColor(kolorCienia);
    cien->setOffset(1);
    cien->setBlurRadius(0);
    napis->setGraphicsEffect(cien);
    return napis;
}
