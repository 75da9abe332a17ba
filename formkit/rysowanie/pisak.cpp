/*
 * Measures and writes single lines of text in one font, which is settled when the object is made.
 * The weight is adjusted to the print flags, and a font name forced by the context replaces the
 * given one. Writing leaves the painter's transform alone unless the line is turned or stretched.
 */
#include "formkit/rysowanie/pisak.h"

#include <QHash>

#include <cmath>

namespace {

tPismo PismoDlaFlag(const tPlotno& plotno, tPismo pismo) {
    constexpr int oLzejsze = 200;
    // Weight 400 becomes 200; 200 becomes 0, which the clamp below raises to QFont::Thin, 100.
    if (plotno.Flaga(tFlagaDruku::LzejszeCzcionki))
        pismo.Grubosc -= oLzejsze;
    pismo.Grubosc = std::clamp<int>(pismo.Grubosc, QFont::Thin, QFont::Black);
    return pismo;
}

/// A line that is off by less than a hair is left alone, which keeps its letters in Qt's glyph cache.
bool Pomijalne(qreal roznica) {
    return std::abs(roznica) < 0.002;
}

} // namespace

// Members are built in the order the class declares them: czcionka_ needs the adjusted pismo_, and
// the metrics and the key need czcionka_.
tPisak::tPisak(tPlotno& plotno, const QString& kroj, tPismo pismo, const QColor& kolor)
    : plotno_(plotno), pismo_(PismoDlaFlag(plotno, pismo)), kolor_(kolor),
      czcionka_(
          pismo_.Czcionka(plotno.Kontekst().CzcionkaWymuszona.isEmpty() ? kroj : plotno.Kontekst().CzcionkaWymuszona)),
      uPaintera_(czcionka_), miary_(czcionka_), klucz_(czcionka_.key()) {}

qreal tPisak::Szerokosc(const QString& tekst) const {
    return miary_.horizontalAdvance(tekst);
}

qreal tPisak::SzerokoscStalego(const QString& tekst) const {
    // Numbers only: a font must not outlive the application, and this library may.
    static QHash<QString, QHash<QString, qreal>> szerokosci;
    QHash<QString, qreal>& znane = szerokosci[klucz_];
    const auto znana = znane.constFind(tekst);
    return znana != znane.constEnd() ? *znana : *znane.insert(tekst, Szerokosc(tekst));
}

qreal tPisak::RozciagniecieDo(int szerokoscZnaku) const {
    return szerokoscZnaku > 0 ? szerokoscZnaku / miary_.averageCharWidth() : 1;
}

void tPisak::Pisz(QPointF poczatek, const QString& tekst, const tUlozenie& ulozenie) const {
    QPainter& painter = plotno_.Painter();
    painter.setPen(kolor_);
    // The spaced font is not noted in uPaintera_, so the next unspaced line finds a foreign font
    // in the painter and sets its own again.
    if (!Pomijalne(ulozenie.Rozstrzelenie)) {
        QFont rozstrzelona = czcionka_;
        rozstrzelona.setLetterSpacing(QFont::AbsoluteSpacing, ulozenie.Rozstrzelenie);
        painter.setFont(rozstrzelona);
    } else if (!painter.font().isCopyOf(uPaintera_)) {
        painter.setFont(czcionka_);
        uPaintera_ = painter.font();
    }

    const QPointF baza(0, pismo_.LiniaBazowa());
    if (ulozenie.Obrot == 0 && Pomijalne(ulozenie.Rozciagniecie - 1))
        return painter.drawText(poczatek + baza, tekst);
    const QTransform poprzednie = painter.transform();
    painter.translate(poczatek);
    // Qt turns clockwise for positive angles, so an Obrot of 90 makes the line run upwards.
    // Scaling comes last so that the stretch acts along the line.
    painter.rotate(-ulozenie.Obrot);
    painter.scale(ulozenie.Rozciagniecie, 1);
    painter.drawText(baza, tekst);
    painter.setTransform(poprzednie);
}
