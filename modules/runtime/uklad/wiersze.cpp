/*
 * Sets one block of a form, as a table with common columns or as rows that each divide their own
 * width. Uloz takes a band from tSklad for the headings, the letters and each row, and that moves
 * Y down the page. Labels are placed at once, but cells are gathered in komorki_ and laid out at
 * the end, since a later row may still lengthen them. A run for heights only stops before the
 * cells.
 */
#include "modules/runtime/druk/stan_druku.h"
#include "modules/runtime/uklad/komorki.h"
#include "modules/runtime/uklad/kreslenie.h"
#include "modules/runtime/uklad/napisy.h"
#include "modules/runtime/uklad/sklad.h"

using namespace opis;

namespace {

constexpr tPismo pismoNazwy{29, QFont::Bold};
constexpr QMargins odstepEtykiety{12, 6, 10, 6};
constexpr int interlinia = 4;
constexpr qreal udzialNaglowka = 0.3;

// Beside a row's name, one amount or a pair take the same room, so that their edges run down the page.
constexpr int szerokoscKolumny = 320;
// A single amount gets 640, the same as a pair of 320 each.
constexpr int najwezszeKomorki = 2 * szerokoscKolumny;
constexpr int najwiecejSzerokichKolumn = 4;
constexpr int szerokoscWaskiejKolumny = 280;
constexpr int najwezszaEtykieta = 340;

/// The x of every edge when the room from `x` to the right edge of the page is shared out.
template <class Element>
std::vector<int> Podziel(int x, const std::vector<Element>& elementy, bool zEtykieta) {
    // Needs a positive sum of widths unless the list is empty; an empty one gives the first edge
    // alone.
    qreal suma = 0;
    for (const Element& element : elementy)
        suma += element.Szerokosc;
    const int kolumna = suma > najwiecejSzerokichKolumn ? szerokoscWaskiejKolumny : szerokoscKolumny;
    // From x = 0, one or two columns start at 1900 - 640 = 1260 and five narrow ones at 1900 -
    // 1400 = 500. Seven would need 1960, so the label keeps its least width of 340 and the columns
    // shrink.
    if (zEtykieta)
        x = std::max(x + najwezszaEtykieta, szerokoscStrony - std::max(najwezszeKomorki, qRound(suma * kolumna)));
    std::vector<int> krawedzie{x};
    qreal dotad = 0;
    // The running sum is rounded, not each width, so the errors do not add up and the last edge is
    // exactly 1900. Three equal cells from 0 get the edges 633, 1267 and 1900.
    for (const Element& element : elementy)
        krawedzie.push_back(x + qRound((szerokoscStrony - x) * (dotad += element.Szerokosc) / suma));
    return krawedzie;
}

/// A cell with the place that it gets.
struct tMiejsceKomorki {
    // Points into the block, which therefore has to outlive the layout.
    const tKomorka* Komorka = nullptr;
    QRect Miejsce;
    QStringList Naglowki;
};

// Works on one block during one call of UlozBlok. It keeps references to the page and the block,
// and Uloz is meant to run once, as komorki_ is not emptied.
class tSkladBloku {
public:
    // One row with a label is enough to reserve the label's room for all the columns.
    tSkladBloku(tSklad& sklad, const tBlok& blok, int x)
        : sklad_(sklad), strona_(sklad.Strona), blok_(blok), x_(x),
          kolumny_(Podziel(x, blok.Kolumny, std::ranges::any_of(blok.Wiersze, &tWiersz::MaEtykiete))) {}

    void Uloz() {
        if (blok_.JestTabela())
            UlozNaglowki();
        if (!blok_.NaglowekWierszy.isEmpty())
            UlozLitery();
        for (const tWiersz& wiersz : blok_.Wiersze)
            UlozWiersz(wiersz);
        // Y has its final value by now, as the cells take no bands of their own.
        if (sklad_.TylkoWysokosc)
            return;
        // Only now, because a later row may have made a cell taller.
        for (const auto& [komorka, miejsce, naglowki] : komorki_) {
            Oddziel(miejsce);
            UlozKomorke(strona_, *komorka, miejsce, naglowki);
        }
    }

private:
    // Draws the top and left lines only; the cell to the right or below closes the others with its
    // own.
    void Oddziel(const QRect& miejsce) {
        KreskaPozioma(strona_, miejsce.x(), miejsce.y(), miejsce.width());
        KreskaPionowa(strona_, miejsce.x(), miejsce.y(), miejsce.height());
    }

    // The margins take 22 from the width that the text may use and add 12 to the height, so even
    // an empty label is 12 high.
    static int WysokoscEtykiety(const std::vector<tAkapit>& akapity, int szerokosc) {
        return SzacujWysokosc(akapity, szerokosc - odstepEtykiety.left() - odstepEtykiety.right()) +
               odstepEtykiety.top() + odstepEtykiety.bottom();
    }

    void UlozEtykiete(const QRect& miejsce, std::vector<tAkapit> akapity, Qt::Alignment polozenie) {
        // A row whose cells begin at the left edge of the block has a label of no width, and
        // nothing is drawn for it.
        if (miejsce.isEmpty())
            return;
        Zacieniuj(strona_, miejsce, kolorJasny);
        Oddziel(miejsce);
        Podpisz(strona_, miejsce.marginsRemoved(odstepEtykiety), std::move(akapity), polozenie);
    }

    /// A band of centred texts, the first over the names of the rows and the others over the columns.
    void UlozPasKolumn(const std::vector<std::vector<tAkapit>>& teksty, qreal udzial) {
        // Text i ends at kolumny_[i], so there may be no more texts than edges. The first edge is
        // where the names of the rows end.
        const auto lewa = [&](size_t i) { return i == 0 ? x_ : kolumny_[i - 1]; };
        int wysokosc = 0;
        // All texts are measured before the band is taken, since they share the height of the
        // tallest.
        for (size_t i = 0; i < teksty.size(); ++i)
            wysokosc = std::max(wysokosc, WysokoscEtykiety(teksty[i], kolumny_[i] - lewa(i)));
        const QRect pas = sklad_.Pas(x_, wysokosc, udzial);
        for (size_t i = 0; i < teksty.size(); ++i)
            UlozEtykiete({lewa(i), pas.y(), kolumny_[i] - lewa(i), pas.height()}, teksty[i], Qt::AlignCenter);
    }

    void UlozNaglowki() {
        // The heading of the rows' names goes first even when empty, to keep the others over their
        // columns.
        std::vector<std::vector<tAkapit>> teksty{{{blok_.NaglowekWierszy, pismoPodpisu}}};
        for (const tKolumna& kolumna : blok_.Kolumny)
            teksty.push_back({{kolumna.Nazwa, pismoPodpisu}, {kolumna.Objasnienie, pismoDrobne}});
        UlozPasKolumn(teksty, udzialNaglowka);
    }

    void UlozLitery() {
        std::vector<std::vector<tAkapit>> teksty;
        // One letter for each edge: the names of the rows get "a", and three columns get "b", "c"
        // and "d".
        for (char litera = 'a'; teksty.size() < kolumny_.size(); ++litera)
            teksty.push_back({{QChar(litera), pismoDrobne}});
        UlozPasKolumn(teksty, 0);
    }

    /// The row's cells, with their left and right edges only.
    std::vector<tMiejsceKomorki> Rozmiesc(const tWiersz& wiersz) const {
        // Outside a table each row is divided by its own cells, so edges in neighbouring rows may
        // differ.
        const std::vector<int> krawedzie =
            blok_.JestTabela() ? kolumny_ : Podziel(x_, wiersz.Komorki, wiersz.MaEtykiete());
        const int ostatnia = static_cast<int>(krawedzie.size()) - 1;
        std::vector<tMiejsceKomorki> miejsca;
        int od = 0;
        for (const tKomorka& komorka : wiersz.Komorki) {
            // In a table the width of a cell is the number of columns that it spans.
            const int rozpietosc = blok_.JestTabela() ? qRound(komorka.Szerokosc) : 1;
            // The last cell runs to the right edge whatever its span: with four columns and two
            // cells of span 1, the second covers columns 2 to 4. The loop must go by reference for
            // the addresses to match.
            const int po = &komorka == &wiersz.Komorki.back() ? ostatnia : std::min(od + rozpietosc, ostatnia);
            // A cell over several columns belongs to no single heading, so it gets an empty one.
            const tKolumna kolumna = blok_.JestTabela() && po - od == 1 ? blok_.Kolumny[od] : tKolumna{};
            miejsca.push_back(
                {&komorka,
                 QRect(krawedzie[od], 0, krawedzie[po] - krawedzie[od], 0),
                 {(kolumna.Nazwa + ' ' + kolumna.Objasnienie).trimmed(), wiersz.Nazwa, wiersz.Objasnienie}});
            od = po;
        }
        return miejsca;
    }

    void UlozWiersz(const tWiersz& wiersz) {
        std::vector<tMiejsceKomorki> miejsca = Rozmiesc(wiersz);
        // Without cells the label takes the whole width from the block's left edge.
        const int szerokoscEtykiety = (miejsca.empty() ? szerokoscStrony : miejsca.front().Miejsce.x()) - x_;
        // A label narrower than 640 is set in the smaller types, so that it breaks into fewer
        // lines.
        const bool ciasno = szerokoscEtykiety < najwezszeKomorki;
        const std::vector<tAkapit> etykieta{{wiersz.Nazwa, ciasno ? pismoPodpisu : pismoNazwy},
                                            {wiersz.Objasnienie, ciasno ? pismoDrobne : pismoObjasnienia, interlinia}};

        int wysokosc = WysokoscEtykiety(etykieta, szerokoscEtykiety);
        for (const tMiejsceKomorki& miejsce : miejsca)
            wysokosc = std::max(wysokosc, WysokoscKomorki(*miejsce.Komorka, miejsce.Miejsce.width()));
        // A row without cells serves as a heading and gets 0.3 of an ordinary row's slack.
        const QRect pas = sklad_.Pas(x_, wysokosc, miejsca.empty() ? udzialNaglowka : 1);

        UlozEtykiete({x_, pas.y(), szerokoscEtykiety, pas.height()}, etykieta, Qt::AlignLeft | Qt::AlignVCenter);
        for (tMiejsceKomorki& miejsce : miejsca) {
            // Rozmiesc left the height at 0, because it is known only after all cells of the row
            // are measured.
            miejsce.Miejsce.setTop(pas.top());
            miejsce.Miejsce.setBottom(pas.bottom());
            Dodaj(std::move(miejsce));
        }
    }

    void Dodaj(tMiejsceKomorki nowa) {
        // Looks one unit above the new cell's top left corner: a cell from 100 to 185 is found for
        // a new one that starts at 186.
        const auto wyzej = std::ranges::find_if(komorki_, [&](const tMiejsceKomorki& inna) {
            return inna.Miejsce.contains(nowa.Miejsce.topLeft() - QPoint(0, 1));
        });
        // The cell above is stretched down and the new one dropped, so several such rows keep
        // lengthening the same cell. With nothing above, it stays as a cell of its own.
        if (nowa.Komorka->Rodzaj == tRodzajKomorki::JakWyzej && wyzej != komorki_.end())
            wyzej->Miejsce.setBottom(nowa.Miejsce.bottom());
        else
            komorki_.push_back(std::move(nowa));
    }

    tSklad& sklad_;
    tUkladStrony& strona_;
    const tBlok& blok_;
    int x_;
    std::vector<int> kolumny_; ///< the edges of a table's columns
    std::vector<tMiejsceKomorki> komorki_;
};

} // namespace

void UlozBlok(tSklad& sklad, const tBlok& blok, int x) {
    tSkladBloku(sklad, blok, x).Uloz();
}
