/*
 * Paints a group box by hand in layers: the background, the caption's strip, then the caption's
 * text. The setters only store values and ask for a repaint, and paintEvent later reads whatever
 * is stored. The caption's inherit flags are settled in SetCaptionParams alone, against the
 * group's values at that moment.
 */
#include "calcded/grupa.h"

#include <QPainter>

#include <utility>

namespace {

constexpr QMargins marginesyNapisu(2, 2, 2, 2);

/// Answers whether the caption's value still follows the group's.
template <class T>
bool Dziedzicz(bool dotad, bool teraz, T& wlasna, const T& grupy) {
    // Only the step from off to on copies. If the flag was already on and the caption brings
    // another value, that value stays and the flag goes off.
    if (teraz && !dotad)
        wlasna = grupy;
    return teraz && wlasna == grupy;
}

} // namespace

TARVGroupBox::TARVGroupBox(const QString& napis, const QColor& tlo, QWidget* rodzic)
    : QGroupBox(napis, rodzic), tlo_(tlo) {
    // The desktop's text colour may be meant for a dark background.
    QPalette paleta = palette();
    paleta.setColor(QPalette::WindowText, Qt::black);
    setPalette(paleta);
}

void TARVGroupBox::SetFrameType(TFrameType ramka) {
    ramka_ = ramka;
    update();
}

void TARVGroupBox::SetCaptionParams(TCaptionParams napis) {
    napis.ParentFont = Dziedzicz(napis_.ParentFont, napis.ParentFont, napis.Font, font());
    napis.ParentColor = Dziedzicz(napis_.ParentColor, napis.ParentColor, napis.Color, tlo_);
    napis.ParentFrameType = Dziedzicz(napis_.ParentFrameType, napis.ParentFrameType, napis.FrameType, ramka_);
    napis_ = std::move(napis);
    update();
}

void TARVGroupBox::paintEvent(QPaintEvent*) {
    QPainter malarz(this);
    const auto prostokat = [&](const QRect& obszar, const QColor& kolor, TFrameType ramka) {
        malarz.setBrush(kolor);
        malarz.setPen(ramka == TFrameType::ftDefault ? palette().shadow().color() : kolor);
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so a box
        // 100 wide is drawn as 99 to keep its right edge visible.
        malarz.drawRect(obszar.adjusted(0, 0, -1, -1));
    };
    prostokat(rect(), tlo_, ramka_);
    if (title().isEmpty())
        return;

    malarz.setFont(napis_.Font);
    QRect pasek(QPoint(0, napis_.Position),
                malarz.fontMetrics().size(Qt::TextSingleLine, title()).grownBy(marginesyNapisu));
    if (napis_.StretchWidth)
        pasek.setWidth(width());
    // An unframed strip is still filled when stretched; its outline then takes the fill colour.
    if (napis_.StretchWidth || napis_.FrameType == TFrameType::ftDefault)
        prostokat(pasek, napis_.Color, napis_.FrameType);
    malarz.setPen(napis_.FontColor);
    malarz.drawText(pasek - marginesyNapisu, Qt::AlignVCenter, title());
}
