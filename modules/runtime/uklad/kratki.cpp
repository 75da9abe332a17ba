/*
 * Arranges the boxes of a cell in a grid of equal columns below the caption. The whole geometry is
 * worked out when the grid is constructed, from the cell and a width alone, so measuring and
 * laying out agree as long as they are given the same width. Laying out then adds for each box its
 * frame, the area that belongs to it and its caption on the right.
 */
#include "modules/runtime/uklad/kratki.h"

#include "modules/runtime/uklad/kreslenie.h"
#include "modules/runtime/uklad/napisy.h"

#include <numeric>

using opis::tKomorka;

namespace {

constexpr int bok = 36;
constexpr int gruboscRamki = 3;
constexpr int odstep = 12; // around a box
constexpr int najwiekszeWciecie = 110;

/// The boxes of one cell as a grid, filled row by row.
class tSiatka {
public:
    // The steps build on one another: the widest box gives the columns, these the indent, and both
    // the room for captions that the row heights need.
    tSiatka(const tKomorka& komorka, int szerokosc) : komorka_(komorka) {
        int najszersza = 0;
        for (int i = 0; i < Ilosc(); ++i)
            najszersza = std::max(najszersza, bok + 3 * odstep + SzacujSzerokosc(Podpis(i)));
        // A number of columns set in the description wins. Otherwise a width of 500 with a widest
        // box of 200 gives two columns of 250, an indent of 12 + 50 = 62 and 128 for the caption,
        // just what the widest one needs.
        Kolumny = komorka.KolumnyKratek > 0 ? komorka.KolumnyKratek : szerokosc / std::max(1, najszersza);
        // No more columns than boxes, and at least one, since the width is divided by it even when
        // there are no boxes.
        Kolumny = std::max(1, std::min(Kolumny, Ilosc()));
        SzerokoscKolumny = szerokosc / Kolumny;
        Wciecie = odstep + std::clamp(SzerokoscKolumny - najszersza, 0, najwiekszeWciecie);

        // Rounded up: five boxes in two columns take three rows. Each is at least 48 high and
        // grows if a caption needs more lines.
        Wiersze.assign((Ilosc() + Kolumny - 1) / Kolumny, bok + odstep);
        for (int i = 0; i < Ilosc(); ++i) {
            int& wiersz = Wiersze[i / Kolumny];
            wiersz = std::max(wiersz, SzacujWysokosc({Podpis(i)}, SzerokoscPodpisu()) + odstep);
        }
    }

    int Ilosc() const { return static_cast<int>(komorka_.Kratki.size()); }
    tAkapit Podpis(int indeks) const { return {komorka_.PodpisKratki(indeks + 1), pismoObjasnienia}; }
    int SzerokoscPodpisu() const { return SzerokoscKolumny - Wciecie - bok - 2 * odstep; }
    int Gora(int wiersz) const { return std::accumulate(Wiersze.begin(), Wiersze.begin() + wiersz, 0); }
    int Wysokosc() const { return Gora(static_cast<int>(Wiersze.size())); }

    int Kolumny = 1;
    int SzerokoscKolumny = 0;
    int Wciecie = 0;
    std::vector<int> Wiersze; ///< their heights

private:
    const tKomorka& komorka_;
};

/// A box's own place, widened to the edges of the cell that it is nearest to.
QRect StrefaKratki(QRect strefa, int indeks, const tSiatka& siatka, const QRect& komorka) {
    if (indeks < siatka.Kolumny)
        strefa.setTop(komorka.top());
    // True for a box with none below it, not just for the last row: of five boxes in two columns,
    // indices 3 and 4 both reach the bottom.
    if (indeks + siatka.Kolumny >= siatka.Ilosc())
        strefa.setBottom(komorka.bottom());
    // This also takes in the few units that the whole-number division of the width leaves over at
    // the right.
    if ((indeks + 1) % siatka.Kolumny == 0)
        strefa.setRight(komorka.right());
    return strefa;
}

} // namespace

int WysokoscKratek(const tKomorka& komorka, int szerokosc) {
    return tSiatka(komorka, szerokosc).Wysokosc() + odstepTekstu.bottom();
}

void UlozKratki(tUkladStrony& strona, const tKomorka& komorka, const QRect& miejsce, int wysokoscPodpisu) {
    const tSiatka siatka(komorka, miejsce.width());
    // Centres the grid between the caption's foot and the cell's bottom: a height of 200, a
    // caption of 40 and a grid of 100 start it at 70, with 30 free on either side.
    const int gora = miejsce.y() + (miejsce.height() + wysokoscPodpisu - siatka.Wysokosc()) / 2;
    for (int i = 0; i < siatka.Ilosc(); ++i) {
        const int wiersz = i / siatka.Kolumny;
        const QRect pole(miejsce.x() + i % siatka.Kolumny * siatka.SzerokoscKolumny, gora + siatka.Gora(wiersz),
                         siatka.SzerokoscKolumny, siatka.Wiersze[wiersz]);
        // Boxes are numbered from 1, as in PodpisKratki, while the grid counts from 0.
        const tRamka ramka{.Pole = komorka.Numer,
                           .Kratka = static_cast<quint8>(i + 1),
                           .X = pole.x() + siatka.Wciecie,
                           .Y = pole.y() + (pole.height() - bok) / 2,
                           .Grubosc = gruboscRamki,
                           .Niezalezna = komorka.Typ == tTypPola::WieleKratek,
                           .Komorka = StrefaKratki(pole, i, siatka, miejsce)};
        strona.Ramki.Dodaj({{bok, bok}}, ramka);
        Podpisz(strona, {ramka.X + bok + odstep, pole.y(), siatka.SzerokoscPodpisu(), pole.height()},
                {siatka.Podpis(i)}, Qt::AlignLeft | Qt::AlignVCenter);
    }
}
