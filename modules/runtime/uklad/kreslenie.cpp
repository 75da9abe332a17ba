/*
 * Turns rectangles, strokes and paragraphs into entries of a page's tables; nothing is painted
 * here. Areas and strokes are grouped by colour, while texts wait unbroken in Napisy until
 * ZmierzNapisy sets their lines.
 */
#include "modules/runtime/uklad/kreslenie.h"

void Zacieniuj(tUkladStrony& strona, const QRect& miejsce, quint8 kolor) {
    // The far corner is x + width and not QRect::right(), which is one less and would leave a gap
    // before the shared edge.
    strona.Obszary.Dodaj(kolor,
                         {miejsce.x(), miejsce.y(), miejsce.x() + miejsce.width(), miejsce.y() + miejsce.height()});
}

void KreskaPozioma(tUkladStrony& strona, int x, int y, int dlugosc, int grubosc) {
    strona.Kreski.Dodaj(bezKoloru, {x, y, x + dlugosc, y, grubosc});
}

void KreskaPionowa(tUkladStrony& strona, int x, int y, int dlugosc, int grubosc) {
    strona.Kreski.Dodaj(bezKoloru, {x, y, x, y + dlugosc, grubosc});
}

void Obrysuj(tUkladStrony& strona, const QRect& miejsce, int grubosc) {
    for (const int y : {miejsce.y(), miejsce.y() + miejsce.height()})
        KreskaPozioma(strona, miejsce.x(), y, miejsce.width(), grubosc);
    for (const int x : {miejsce.x(), miejsce.x() + miejsce.width()})
        KreskaPionowa(strona, x, miejsce.y(), miejsce.height(), grubosc);
}

void Napisz(tUkladStrony& strona, const QRect& miejsce, std::vector<tAkapit> akapity, Qt::Alignment polozenie) {
    strona.Napisy.push_back({miejsce, std::move(akapity), polozenie});
}

void Podpisz(tUkladStrony& strona, const QRect& miejsce, std::vector<tAkapit> akapity, Qt::Alignment polozenie) {
    // The flag becomes part of the style, so these lines land in other tables of Teksty than those
    // of Napisz.
    strona.Napisy.push_back({miejsce, std::move(akapity), polozenie, {.OpisPola = true}});
}

void UlozStopke(tUkladStrony& strona, Qt::AlignmentFlag bok) {
    constexpr tPismo pismo{20};
    // On a page of 1900 by 2800 each half is 950 wide, and the two lines of 20 start at y 2760.
    const int szerokosc = strona.Obrys.X2 / 2;
    const int wysokosc = 2 * pismo.Wysokosc;
    const QRect miejsce(bok == Qt::AlignLeft ? 0 : szerokosc, strona.Obrys.Y2 - wysokosc, szerokosc, wysokosc);
    Napisz(strona, miejsce, {{stopkaProgramu, pismo}, {adresWStopce, pismo}}, bok);
}
