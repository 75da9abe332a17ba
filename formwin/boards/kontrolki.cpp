/*
 * Builds the parts of a board that hold no field value from their descriptions in the board's
 * stream. The constructors read named properties from tOpisKomponentu and turn them into Qt
 * frames, fonts, alignments and palettes, with the helpers above them doing the translation.
 * Colours and sizes are taken relative to the desktop's own, so what comes out depends on the
 * palette and font in force when the control is made.
 */
#include "formwin/boards/kontrolki.h"

#include "arvlib/controls/przelaczniki.h"
#include "contract/strumien_plansz.h"
#include "formwin/boards/strumien.h"

#include <QScrollBar>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

/// Invalid for none, which black also means.
QColor Kolor(const tOpisKomponentu& opis, const QString& cecha, const QPalette& paleta) {
    // A number keeps red in its low byte, the reverse of QRgb, so the outer two are swapped: 255
    // is read by qBlue and becomes pure red.
    if (opis.Wartosc(cecha).metaType() == QMetaType::fromType<int>()) {
        const QRgb bgr = opis.Liczba<int>(cecha);
        return bgr == 0 ? QColor() : QColor(qBlue(bgr), qGreen(bgr), qRed(bgr));
    }
    // Mixed from the desktop's colours, to suit a dark theme as well.
    const auto odcien = [&paleta](float udzialTekstu) {
        QColor kolor = paleta.windowText().color();
        kolor.setAlphaF(udzialTekstu);
        return kolor;
    };
    const QHash<QString, QColor> systemowe{{"clBtnFace", paleta.window().color()},
                                           {"clBtnHighlight", odcien(0.05F)},
                                           {"clScrollBar", odcien(0.11F)},
                                           {"clBtnShadow", odcien(0.2F)},
                                           {"clGrayText", odcien(0.7F)}};
    const QString nazwa = opis.Tekst(cecha);
    // Names outside the table lose their "cl" and are looked up as Qt colour names, so "clRed"
    // gives red. A name Qt does not know gives an invalid colour.
    return systemowe.value(nazwa, QColor::fromString(nazwa.mid(QStringView(u"cl").size())));
}

void UstawKolor(QWidget& kontrolka, QPalette::ColorRole rola, const QColor& kolor) {
    QPalette paleta = kontrolka.palette();
    paleta.setColor(rola, kolor);
    kontrolka.setPalette(paleta);
}

void UstawTlo(QWidget& kontrolka, const QColor& kolor) {
    if (!kolor.isValid())
        return;
    UstawKolor(kontrolka, QPalette::Window, kolor);
    // Without this a child widget shows its parent's ground and the colour set above would not
    // appear.
    kontrolka.setAutoFillBackground(true);
}

Qt::Alignment Wyrownanie(const tOpisKomponentu& opis) {
    // One table serves both properties, as their names do not overlap. A name not listed falls
    // back to left or top.
    const QHash<QString, Qt::Alignment> nazwy{{"taCenter", Qt::AlignHCenter},
                                              {"taRightJustify", Qt::AlignRight},
                                              {"tlCenter", Qt::AlignVCenter},
                                              {"tlBottom", Qt::AlignBottom}};
    return nazwy.value(opis.Tekst("Alignment"), Qt::AlignLeft) | nazwy.value(opis.Tekst("Layout"), Qt::AlignTop);
}

QFont Czcionka(const tOpisKomponentu& opis, QFont czcionka) {
    // The sign of the height is dropped and its size taken as a ratio: twice stopienPismaPlanszy
    // doubles the given font, and 0 leaves it alone. QFontInfo gives a point size even for a font
    // set in pixels.
    if (const int stopien = std::abs(opis.Liczba<qint8>("Font.Height")); stopien != 0)
        czcionka.setPointSizeF(QFontInfo(czcionka).pointSizeF() * stopien / stopienPismaPlanszy);
    const QStringList styl = opis.Teksty("Font.Style");
    // Set both ways, so bold or italic in the board's font does not carry over.
    czcionka.setBold(styl.contains("fsBold"));
    czcionka.setItalic(styl.contains("fsItalic"));
    return czcionka;
}

} // namespace

TPanel_f::TPanel_f(const tOpisKomponentu& opis, QWidget* rodzic) : QFrame(rodzic) {
    setFrameShape(opis.Tekst("BevelOuter") == "bvNone" ? QFrame::NoFrame : QFrame::StyledPanel);
}

TRadioGroup_f::TRadioGroup_f(const tOpisKomponentu& opis, QWidget* rodzic) : QGroupBox(opis.Tekst("Caption"), rodzic) {
    auto* pion = new QVBoxLayout(this);
    for (const QString& napis : opis.Teksty("Items.Strings"))
        pion->addWidget(new TARVRadioButton(napis));
}

TLabel_f::TLabel_f(const tOpisKomponentu& opis, const QFont& czcionkaPlanszy) {
    QString tekst = opis.Tekst("Caption");
    // A long caption is continued in C1, C2 and so on; the pieces are joined with nothing between
    // them.
    for (int czesc = 1; czesc <= ciagiDalszeEtykiety; ++czesc)
        tekst += opis.Tekst(QString("C%1").arg(czesc));
    // Keeps a caption that looks like markup from being shown as rich text.
    setTextFormat(Qt::PlainText);
    setText(tekst);
    setWordWrap(true);
    setAlignment(Wyrownanie(opis));
    setFont(Czcionka(opis, czcionkaPlanszy));
    if (const QColor kolor = Kolor(opis, "Font.Color", palette()); kolor.isValid())
        UstawKolor(*this, QPalette::WindowText, kolor);
    if (!opis.Flaga("Transparent", true))
        UstawTlo(*this, Kolor(opis, "Color", palette()));
}

TBevel_f::TBevel_f(const tOpisKomponentu& opis) {
    const QString ksztalt = opis.Tekst("Shape");
    const QColor kolor = Kolor(opis, "Color", palette());
    setFrameShadow(QFrame::Sunken);
    // The line shapes and bsFrame come before the colour, which fills the ground only for the
    // remaining shapes.
    if (ksztalt == "bsTopLine" || ksztalt == "bsBottomLine")
        setFrameShape(QFrame::HLine);
    else if (ksztalt == "bsLeftLine" || ksztalt == "bsRightLine")
        setFrameShape(QFrame::VLine);
    else if (ksztalt == "bsFrame" || !kolor.isValid())
        setFrameShape(QFrame::StyledPanel);
    else
        UstawTlo(*this, kolor);
}

TScrollBox_f::TScrollBox_f(QWidget* rodzic) : QScrollArea(rodzic) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    // The scroll area owns this widget, and minimumSizeHint relies on its being there.
    setWidget(new QWidget);
}

QSize TScrollBox_f::minimumSizeHint() const {
    // The bar's width is counted in even while it is hidden, so its appearing does not squeeze the
    // controls.
    return {widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width(),
            QScrollArea::minimumSizeHint().height()};
}
