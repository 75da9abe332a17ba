#pragma once

#include "modules/runtime/uklad/uklad_strony.h"

// The pens and types of the forms, and the strokes that pages are made of. A rectangle's edges lie at x and
// x + width, so that neighbours share a line.

inline constexpr int liniaCienka = 2;
inline constexpr int liniaGruba = 5;

/// Between the edge of a cell and its text.
inline constexpr QMargins odstepTekstu{10, 5, 8, 3};

inline constexpr tPismo pismoPodpisu{24, QFont::Bold};
inline constexpr tPismo pismoObjasnienia{24};
inline constexpr tPismo pismoDrobne{22};
inline constexpr tPismo pismoWartosci{40};

void Zacieniuj(tUkladStrony& strona, const QRect& miejsce, quint8 kolor);
void KreskaPozioma(tUkladStrony& strona, int x, int y, int dlugosc, int grubosc = liniaCienka);
void KreskaPionowa(tUkladStrony& strona, int x, int y, int dlugosc, int grubosc = liniaCienka);
void Obrysuj(tUkladStrony& strona, const QRect& miejsce, int grubosc = liniaCienka);

/// A text in the layer of the frames.
void Napisz(tUkladStrony& strona, const QRect& miejsce, std::vector<tAkapit> akapity, Qt::Alignment polozenie);
/// A text in the layer of field descriptions.
void Podpisz(tUkladStrony& strona, const QRect& miejsce, std::vector<tAkapit> akapity, Qt::Alignment polozenie);

/// The maker's line and address, at the left or the right end of the page's last line.
void UlozStopke(tUkladStrony& strona, Qt::AlignmentFlag bok);
