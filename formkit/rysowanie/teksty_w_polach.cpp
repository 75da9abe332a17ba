/*
 * Draws the values of a page's text fields, either as lines of text or laid out in small boxes
 * with dividers. Both entries first send the table through Przygotuj, which has it measured,
 * answers a search if one is asked for and tells whether drawing follows. DlaWidocznych then hands
 * over the entries in view with their boxes, OdswiezPole prepares the box and gives the text, and
 * tPisarzWartosci writes it. The context carries the flags in and the search result out, and the
 * table's coordinates may be rescaled in place, so measuring has to come first.
 */
#include "formkit/rysowanie/pisarz_wartosci.h"
#include "formkit/rysowanie/przebieg.h"
#include "formkit/rysowanie/wartosci.h"
#include "formkit/rysowanie/wejscia.h"

namespace {

constexpr int powiekszenieWartosci = 10;

bool Pominiety(const tKontekstDruku& kontekst, const tTekstWPolu& wpis) {
    return kontekst.PomijajOznaczone && wpis.Cechy.testFlag(tCechaWpisu::Oznaczony);
}

// The caller picks the right edge: X2 for searching, X3 for drawing, the larger of the two for
// measuring. With X1 100, prawy 300 and two lines of 40 the box is 200 wide and 80 high.
QRect Miejsce(const tTekstWPolu& wpis, int prawy, int wysokoscLinii) {
    return {wpis.X1, wpis.Y, prawy - wpis.X1, wpis.IloscLinii * wysokoscLinii};
}

// The first match in table order wins. Without a match the context is left as it came, Znaleziono
// included.
void Szukaj(tKontekstDruku& kontekst, std::span<const tTekstWPolu> tablica, int wysokoscLinii) {
    const auto wpis = std::ranges::find_if(tablica, [&](const tTekstWPolu& pole) {
        if (Pominiety(kontekst, pole))
            return false;
        if (!kontekst.SzukaniePunktem)
            return pole.Pole == kontekst.Pole;
        // A point may hit either the text's own box or the surrounding Komorka, yet Zasieg below
        // reports the text's box in both cases.
        return Miejsce(pole, pole.X2, wysokoscLinii).contains(kontekst.Punkt) || pole.Komorka.contains(kontekst.Punkt);
    });
    if (wpis == tablica.end())
        return;
    const QRect miejsce = Miejsce(*wpis, wpis->X2, wysokoscLinii);
    kontekst.Znaleziono = true;
    kontekst.Rodzaj = tRodzajPola::Edytor;
    kontekst.Pole = wpis->Pole;
    kontekst.Kratka = 0;
    kontekst.Typ = tTypPola::Tekst;
    kontekst.IloscLinii = wpis->IloscLinii;
    kontekst.Zasieg = {miejsce.x(), miejsce.y(), miejsce.width(), miejsce.height()};
}

/// Measures or searches; answers whether to draw.
bool Przygotuj(tKontekstDruku& kontekst, std::span<tTekstWPolu> tablica, int wysokoscLinii, tFlagiDruku warstwy) {
    Zmierz(
        kontekst, tablica,
        [&](const tTekstWPolu& wpis) {
            // An entry that is left out gives an empty rectangle. The larger right edge covers
            // both the box that is searched and the one that is drawn.
            return Pominiety(kontekst, wpis) ? QRect() : Miejsce(wpis, std::max(wpis.X2, wpis.X3), wysokoscLinii);
        },
        [](tTekstWPolu& wpis) { Przeskaluj(wpis.X1, wpis.X2, wpis.X3, wpis.Y); });
    if (CzySzukac(kontekst))
        Szukaj(kontekst, tablica, wysokoscLinii);
    // BezTekstow is tested last, so it stops the drawing but neither the measuring nor the search.
    return CzyRysowac(kontekst, warstwy) && !kontekst.Flagi.testFlag(tFlagaDruku::BezTekstow);
}

/// Calls `rysuj` with each entry that is to be drawn, and its place.
void DlaWidocznych(tPlotno& plotno, std::span<const tTekstWPolu> tablica, int wysokoscLinii, auto rysuj) {
    const tKontekstDruku& kontekst = plotno.Kontekst();
    for (const tTekstWPolu& wpis : tablica) {
        // Przerwano is read afresh for each entry, so once it is set the remaining entries pass
        // without drawing.
        if (kontekst.Przerwano || Pominiety(kontekst, wpis))
            continue;
        // A place given by the program replaces the table's box entirely, and visibility is judged
        // on the result.
        const QRectF miejsce = PolozenieOdProgramu(kontekst, wpis.Pole).value_or(Miejsce(wpis, wpis.X3, wysokoscLinii));
        if (plotno.Widoczny(miejsce))
            rysuj(wpis, miejsce);
    }
}

void Przekresl(tPlotno& plotno, const QRectF& miejsce) {
    constexpr qreal odstep = 4;
    constexpr qreal grubosc = 2;
    // A box of 100 by 40 at the origin leaves 4 to 96 across and 4 to 36 down, so the single line
    // runs at height 20.
    const QRectF wnetrze = miejsce.adjusted(odstep, odstep, -odstep, -odstep);
    const qreal srodek = wnetrze.center().y();
    if (plotno.Flaga(tFlagaDruku::PrzekreslajLinia))
        plotno.Kreska({wnetrze.left(), srodek, wnetrze.right(), srodek}, grubosc, Qt::black);
    else
        plotno.Przekatne(wnetrze, grubosc, Qt::black);
}

/// Whitens or crosses out the box as needed, and answers the text that is left to write in it.
QString OdswiezPole(tPlotno& plotno, const tTekstWPolu& wpis, const QRectF& miejsce) {
    const tKontekstDruku& kontekst = plotno.Kontekst();
    const bool biale = plotno.Flaga(tFlagaDruku::BialePola);
    // The second entry also draws frames, so Wypelnienia has to be tested again here. With white
    // fields a Tag other than 0 limits the refresh to the field of that number.
    if (!plotno.Flaga(tFlagaDruku::Wypelnienia) || plotno.Flaga(tFlagaDruku::TekstyBezRysowania) ||
        (biale && kontekst.Tag != 0 && kontekst.Tag != wpis.Pole))
        return {};
    const QString tekst = TekstWyswietlany(kontekst, wpis.Pole);
    if (tekst.isEmpty() && wpis.TylkoDoDruku())
        return {};
    // Whitening comes before the crossing and the text, which it would otherwise cover.
    if (biale)
        plotno.Wypelnij(miejsce, Qt::white);

    // A lone x, small or capital, means a crossed-out field unless the entry has exactly one box,
    // where it is written as a letter.
    const bool iks = wpis.IloscKratek != 1 && tekst.compare(u"x", Qt::CaseInsensitive) == 0;
    if (iks || (tekst.isEmpty() && plotno.Flaga(tFlagaDruku::PrzekreslajPuste))) {
        Przekresl(plotno, miejsce);
        return {};
    }
    return plotno.Flaga(tFlagaDruku::DuzeLitery) ? tekst.toUpper() : tekst;
}

void RysujPrzegrody(tPlotno& plotno, const QRectF& miejsce, int kratki, int przegroda) {
    const tKontekstDruku& kontekst = plotno.Kontekst();
    for (int i = 1; i < kratki; ++i) {
        // Four boxes across a width of 200 from 100 get lines at 150, 200 and 250. One box gets
        // none. A przegroda above 1 is itself the thickness, while 1 takes the comb's.
        const qreal x = miejsce.left() + i * miejsce.width() / kratki;
        plotno.Kreska({x, miejsce.top(), x, miejsce.bottom()}, przegroda > 1 ? przegroda : kontekst.GruboscGrzebienia,
                      plotno.Kolor(kontekst.KolorGrzebienia));
    }
}

} // namespace

void RYSUJTEKSTYWPOLACH_A(tKontekstDruku& kontekst, std::span<tTekstWPolu> tablica, tPismo pismo,
                          tWyrownanieWartosci wyrownanie) noexcept {
    // Kept from before the font grows, so that the boxes go on being measured by the original line
    // height.
    const int wysokoscLinii = pismo.Wysokosc;
    if (!Przygotuj(kontekst, tablica, wysokoscLinii, tFlagaDruku::Wypelnienia))
        return;
    tPlotno plotno(kontekst);
    const int powiekszenie = plotno.Flaga(tFlagaDruku::WiekszeWartosci) ? powiekszenieWartosci : 0;
    pismo.Wysokosc += powiekszenie;
    const tPisarzWartosci pisarz(plotno, pismo);
    DlaWidocznych(plotno, tablica, wysokoscLinii, [&](const tTekstWPolu& wpis, QRectF miejsce) {
        // Only the top edge moves, by as much as the font grew, so the bottom stays in place. It
        // is done before OdswiezPole so that whitening and crossing cover the raised box too.
        miejsce.adjust(0, -powiekszenie, 0, 0);
        const QString tekst = OdswiezPole(plotno, wpis, miejsce);
        if (tekst.isEmpty())
            return;
        if (wpis.IloscLinii > 1)
            pisarz.Zawin(tekst, miejsce, wyrownanie);
        else
            pisarz.WLinii(tekst, miejsce, wyrownanie);
    });
}

void RYSUJTEKSTYWPOLACHEX_A(tKontekstDruku& kontekst, std::span<tTekstWPolu> tablica, tPismo pismo,
                            tStylGrzebienia styl) noexcept {
    constexpr qreal pismoMiedzyPrzegrodami = 0.8;
    const int wysokoscLinii = pismo.Wysokosc;
    if (!Przygotuj(kontekst, tablica, wysokoscLinii, tFlagaDruku::Ramki | tFlagaDruku::Wypelnienia))
        return;
    tPlotno plotno(kontekst);
    // Dividers take room from the characters: a height of 40 becomes 32.
    if (styl.Przegroda > 0)
        pismo.Wysokosc = qRound(wysokoscLinii * pismoMiedzyPrzegrodami);
    const tPisarzWartosci pisarz(plotno, pismo);
    DlaWidocznych(plotno, tablica, wysokoscLinii, [&](const tTekstWPolu& wpis, const QRectF& miejsce) {
        const QString tekst = OdswiezPole(plotno, wpis, miejsce);
        // Dividers follow OdswiezPole, which may whiten the box, and are drawn for an empty field
        // as well.
        if (styl.Przegroda > 0 && plotno.Flaga(tFlagaDruku::Ramki))
            RysujPrzegrody(plotno, miejsce, wpis.IloscKratek, styl.Przegroda);
        if (!tekst.isEmpty())
            pisarz.WKratkach(tekst, miejsce, wpis, styl);
    });
}
