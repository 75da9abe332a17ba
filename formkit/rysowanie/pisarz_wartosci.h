#pragma once

#include "contract/rysowanie.h"
#include "formkit/rysowanie/pisak.h"

/// Writes the values of one call into their boxes, never beyond them.
class tPisarzWartosci {
public:
    tPisarzWartosci(tPlotno& plotno, tPismo pismo);

    /// On one line, narrowed as needed; one far too long for that is wrapped.
    void WLinii(const QString& tekst, const QRectF& miejsce, tWyrownanieWartosci wyrownanie) const;
    /// In the largest type in which it fits.
    void Zawin(QString tekst, const QRectF& miejsce, tWyrownanieWartosci wyrownanie) const;
    /// A character in each cell.
    void WKratkach(const QString& tekst, const QRectF& miejsce, const tTekstWPolu& wpis,
                   const tStylGrzebienia& styl) const;

private:
    tPisak Pisak(int wysokosc) const;
    void WKratce(QChar znak, const QRectF& kratka, bool dopasuj) const;

    tPlotno& plotno_;
    tPismo pismo_;
    tPisak pisak_;
};
