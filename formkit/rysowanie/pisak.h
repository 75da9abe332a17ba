#pragma once

#include "contract/pismo.h"
#include "formkit/rysowanie/plotno.h"

#include <QFontMetricsF>

/// How one line is set.
struct tUlozenie {
    qreal Rozciagniecie = 1; ///< of the letters and their spacing together
    qreal Rozstrzelenie = 0; ///< added between letters
    int Obrot = 0;           ///< about the line's top left corner
};

/// Measures and writes lines in one font.
class tPisak {
public:
    tPisak(tPlotno& plotno, const QString& kroj, tPismo pismo, const QColor& kolor);

    const tPismo& Pismo() const { return pismo_; }
    const QFont& Czcionka() const { return czcionka_; }

    qreal Szerokosc(const QString& tekst) const;
    /// The same, remembered for the life of the library: for the texts that every paint repeats.
    qreal SzerokoscStalego(const QString& tekst) const;
    /// The stretch that gives an average character this width; 1 for 0.
    qreal RozciagniecieDo(int szerokoscZnaku) const;

    /// `poczatek` is the top left corner of the line.
    void Pisz(QPointF poczatek, const QString& tekst, const tUlozenie& ulozenie = {}) const;

private:
    tPlotno& plotno_;
    tPismo pismo_;
    QColor kolor_;
    QFont czcionka_;
    /// The painter makes a font of its own out of each that it is given, and looks its face up anew.
    mutable QFont uPaintera_;
    QFontMetricsF miary_;
    QString klucz_;
};
