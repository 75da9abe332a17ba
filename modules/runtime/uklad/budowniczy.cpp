/*
 * Turns a form's description into finished page layouts, in the order of its pages. Unless a page
 * brings its own layout, its content is composed twice by the same code: first on a scratch page
 * to find its height, then for real with the spare room shared out. The sections follow one
 * another down the page through the running height kept in tSklad, while the foot stands at a
 * fixed place.
 */
#include "modules/runtime/uklad/budowniczy.h"

#include "modules/runtime/druk/stan_druku.h"
#include "modules/runtime/uklad/kreslenie.h"
#include "modules/runtime/uklad/napisy.h"
#include "modules/runtime/uklad/sklad.h"

using namespace opis;

namespace {

constexpr int goraTresci = 34;
constexpr int wysokoscSymbolu = 64;
// The content may reach down to 88 above the page's bottom: 64 for the symbol's box and 24 of
// space.
constexpr int dolTresci = wysokoscStrony - wysokoscSymbolu - 24;
constexpr int marginesSekcji = 80;
constexpr qreal najwiekszyLuz = 60;

constexpr tPismo pismoSekcji{36, QFont::Bold};
constexpr tPismo pismoPodsekcji{33};
constexpr QMargins odstepTytulu{14, 8, 14, 8};
constexpr qreal udzialTytulu = 0.4;

void UlozTytulSekcji(tSklad& sklad, const tSekcja& sekcja) {
    constexpr int szerokosc = szerokoscStrony - odstepTytulu.left() - odstepTytulu.right();
    const tAkapit tytul{sekcja.Tytul, sekcja.JestPodsekcja() ? pismoPodsekcji : pismoSekcji};
    const tAkapit objasnienie{sekcja.Objasnienie, pismoObjasnienia};
    // The explanation shares the title's line only if both estimated widths and a gap of 80 fit;
    // otherwise it becomes a second paragraph and makes the band higher.
    const bool obok = SzacujSzerokosc(tytul) + marginesSekcji + SzacujSzerokosc(objasnienie) <= szerokosc;
    const std::vector<tAkapit> akapity = obok ? std::vector{tytul} : std::vector{tytul, objasnienie};

    // The band has to be taken first: the shading, the upper line and the text use its rectangle,
    // and the lower line is drawn at sklad.Y as it stands afterwards.
    const QRect pas =
        sklad.Pas(0, SzacujWysokosc(akapity, szerokosc) + odstepTytulu.top() + odstepTytulu.bottom(), udzialTytulu);
    Zacieniuj(sklad.Strona, pas, kolorCiemny);
    KreskaPozioma(sklad.Strona, 0, pas.y(), szerokoscStrony, sekcja.JestPodsekcja() ? liniaCienka : liniaGruba);
    KreskaPozioma(sklad.Strona, 0, sklad.Y, szerokoscStrony);
    Napisz(sklad.Strona, pas.marginsRemoved(odstepTytulu), akapity, Qt::AlignLeft | Qt::AlignVCenter);
    if (obok)
        Podpisz(sklad.Strona, pas.marginsRemoved(odstepTytulu), {objasnienie}, Qt::AlignRight | Qt::AlignVCenter);
}

void UlozSekcje(tSklad& sklad, const tSekcja& sekcja) {
    // A section without a title gets no margin, which also leaves the strip below with no width,
    // so it is not shaded.
    const int margines = sekcja.Tytul.isEmpty() ? 0 : marginesSekcji;
    if (!sekcja.Tytul.isEmpty())
        UlozTytulSekcji(sklad, sekcja);
    const int gora = sklad.Y;
    for (const tBlok& blok : sekcja.Bloki)
        UlozBlok(sklad, blok, margines);
    // Shaded after the blocks, because only then is the strip's height known.
    if (const QRect pasek(0, gora, margines, sklad.Y - gora); !pasek.isEmpty())
        Zacieniuj(sklad.Strona, pasek, kolorJasny);
}

void UlozTresc(tSklad& sklad, const tFormularz& formularz, size_t indeks) {
    if (indeks == 0)
        UlozNaglowek(sklad, formularz);
    // Taken after the heading, so that on the first page the thick outline encloses the sections
    // only.
    const int gora = sklad.Y;
    for (const tSekcja& sekcja : formularz.Strony[indeks].Sekcje)
        UlozSekcje(sklad, sekcja);
    Obrysuj(sklad.Strona, {0, gora, szerokoscStrony, sklad.Y - gora}, liniaGruba);
}

/// The symbol and the page's number stand on the outer side, the maker's line on the inner.
void UlozDolStrony(tUkladStrony& strona, const tFormularz& formularz, size_t indeks) {
    constexpr int szerokoscSymbolu = 270;
    constexpr int szerokoscNumeru = 110;
    constexpr int grubosc = 3;
    // Indices count from 0, so index 0 is page 1, a right-hand page: the number fills the last 110
    // of the width and the symbol the 270 before it. On a left-hand page they start from the left
    // edge in the same order.
    const bool prawa = indeks % 2 == 0;
    const QRect symbol(prawa ? szerokoscStrony - szerokoscSymbolu - szerokoscNumeru : 0,
                       wysokoscStrony - wysokoscSymbolu, szerokoscSymbolu, wysokoscSymbolu);
    const QRect numer(symbol.x() + szerokoscSymbolu, symbol.y(), szerokoscNumeru, wysokoscSymbolu);
    Zacieniuj(strona, symbol, kolorSymbolu);
    Obrysuj(strona, symbol, grubosc);
    Obrysuj(strona, numer, grubosc);
    Napisz(strona, symbol, {{QString("%1(%2)").arg(formularz.Symbol).arg(formularz.Wydanie), pismoSekcji}},
           Qt::AlignCenter);
    Napisz(strona, numer, {{QString("%1/%2").arg(indeks + 1).arg(formularz.Strony.size()), pismoPodsekcji}},
           Qt::AlignCenter);
    UlozStopke(strona, prawa ? Qt::AlignLeft : Qt::AlignRight);
}

/// Sets the page tight to learn how much room is left over, and shares that among its bands.
qreal LuzStrony(const tFormularz& formularz, size_t indeks) {
    tUkladStrony brudnopis;
    tSklad proba{.Strona = brudnopis, .Y = goraTresci, .TylkoWysokosc = true};
    UlozTresc(proba, formularz, indeks);
    // With 90 left over and shares adding up to 3, each whole share gets 30. Counting at least one
    // share avoids a division by zero and keeps a page with a single small share from being
    // stretched too far; content that is already too long gives 0.
    return std::clamp<qreal>((dolTresci - proba.Y) / std::max<qreal>(1, proba.SumaUdzialow), 0, najwiekszyLuz);
}

tUkladStrony ZbudujStrone(const tFormularz& formularz, size_t indeks) {
    tUkladStrony strona;
    // A page with its own layout gets nothing else from here, neither the instruction line nor the
    // foot.
    if (const auto& wlasnyUklad = formularz.Strony[indeks].WlasnyUklad) {
        wlasnyUklad(strona);
        return strona;
    }
    Napisz(strona, {0, 0, szerokoscStrony, pismoDrobne.Wysokosc}, {{formularz.Instrukcja, pismoDrobne}},
           Qt::AlignHCenter);
    tSklad sklad{strona, goraTresci, LuzStrony(formularz, indeks)};
    UlozTresc(sklad, formularz, indeks);
    UlozDolStrony(strona, formularz, indeks);
    return strona;
}

} // namespace

std::vector<tUkladStrony> ZbudujStrony(const tFormularz& formularz) {
    std::vector<tUkladStrony> strony;
    for (size_t indeks = 0; indeks < formularz.Strony.size(); ++indeks)
        strony.push_back(ZbudujStrone(formularz, indeks));
    return strony;
}
