/*
 * Computes where a form's pages land on the paper, without drawing and without state of its own.
 * ZmierzKartke turns the page layout into the areas of the paper, while UlozStrone or UlozArkusz
 * brings one or two pages into common content coordinates. UmiescNaKartce joins the two into a
 * transform, which StronaPozaKartka tests against the printable area and PrzesunNaKartke can mend
 * by a shift alone.
 */
#include "formwin/print/uklad_kartki.h"

#include <algorithm>

namespace {

/// A correction of 0 counts as none.
double Mnoznik(Real procent) {
    return procent > 0 ? static_cast<double>(procent / bezKorekty) : 1;
}

/// The outer half of a page's frame lies beyond its extent.
constexpr int zapasNaRamke = 3;

/// What rounding may add to a position.
constexpr double dokladnosc = 0.01;

QRectF ZRamka(const QRect& zasieg) {
    return QRectF(zasieg) + (QMarginsF() + zapasNaRamke);
}

/// Pages that keep their proportions are centred in what they leave free.
QTransform Dopasuj(const QRect& zawartosc, const QRectF& cel, bool zachowajProporcje) {
    const QRectF zasieg = ZRamka(zawartosc);
    double skalaX = cel.width() / zasieg.width();
    double skalaY = cel.height() / zasieg.height();
    // For 100 by 200 units going into 200 by 200, the scales are 2 and 1. Keeping proportions
    // takes 1 for both, and centring leaves 50 free on the left and on the right.
    if (zachowajProporcje)
        skalaX = skalaY = std::min(skalaX, skalaY);
    const QPointF poczatek = cel.center() - QPointF(zasieg.width() * skalaX, zasieg.height() * skalaY) / 2;
    // QTransform applies the last call first: the extent's corner goes to 0, then the extent is
    // scaled, then it moves to its start on the paper.
    return QTransform::fromTranslate(poczatek.x(), poczatek.y())
        .scale(skalaX, skalaY)
        .translate(-zasieg.left(), -zasieg.top());
}

/// Where each page's drawing lands on the paper.
QList<QRectF> NaKartce(const tZawartoscKartki& zawartosc, const QTransform& polozenie) {
    QList<QRectF> strony;
    for (const tZawartoscKartki::Strona& strona : zawartosc.Strony) {
        if (!strona.Zasieg.isEmpty()) // a form that does not say what its page takes
            strony << polozenie.mapRect(ZRamka(strona.Zasieg));
    }
    return strony;
}

/// How far a span must move to lie within another; nothing when it cannot.
std::optional<double> Przesuniecie(double poczatek, double koniec, double poczatekPola, double koniecPola) {
    // The length decides first whether a move can help. Into 30 to 200, the span 0 to 100 moves by
    // 30 and 150 to 250 by -50, but 0 to 180 is too long.
    if (koniec - poczatek > koniecPola - poczatekPola + dokladnosc)
        return std::nullopt;
    if (poczatek < poczatekPola)
        return poczatekPola - poczatek;
    return koniec > koniecPola ? koniecPola - koniec : 0;
}

} // namespace

tKartka ZmierzKartke(const QPageLayout& papier, tMarginesy marginesy, bool doPliku) {
    const QRectF calosc(QPointF(), papier.fullRect(QPageLayout::Millimeter).size() * jednostekNaMilimetr);
    const QRectF wZasiegu = calosc - papier.margins(QPageLayout::Millimeter) * jednostekNaMilimetr;
    const QMarginsF zmierzone = papier.orientation() == QPageLayout::Landscape
                                    ? QMarginsF(marginesy.GornyMargines, 0, marginesy.DolnyMargines, 0)
                                    : QMarginsF(0, marginesy.GornyMargines, 0, marginesy.DolnyMargines);
    // On each side the larger of the printer's margin and the measured one counts: 4 mm and 6 mm
    // at the top start the area at 60. For a file, only the area of fitted pages also keeps
    // marginesPliku from the edges.
    const QRectF pole = wZasiegu & (calosc - zmierzone * jednostekNaMilimetr);
    return {calosc.size(), pole, doPliku ? pole & (calosc - (QMarginsF() + marginesPliku)) : pole};
}

tZawartoscKartki UlozStrone(const tStronaFormularza& strona) {
    return {{{strona.Numer, {}, strona.Obrot, strona.Zasieg}}, strona.NaKartce, strona.Zasieg};
}

tZawartoscKartki UlozArkusz(const tStronaFormularza& pierwsza, const tStronaFormularza& druga,
                            const tKorektaStrony& korekta) {
    // Starting with the unit square at the origin makes the extent reach back to it, so a sheet
    // with only its second page keeps the first one's empty place when it is fitted.
    tZawartoscKartki arkusz{.Zasieg = QRect(0, 0, 1, 1)};
    const auto dodaj = [&arkusz](const tStronaFormularza& strona, QPoint polozenie) {
        if (strona.Numer == 0)
            return;
        arkusz.Strony.append({strona.Numer, polozenie, false, strona.Zasieg.translated(polozenie)});
        arkusz.Zasieg |= strona.Zasieg.translated(polozenie);
    };
    dodaj(pierwsza, {});
    dodaj(druga, druga.NaArkuszu + korekta.PrzesuniecieDrugiej * jednostekNaMilimetr);

    // Where the sheet's own offsets give no margin, a single page's keeps the content off the paper's edge.
    arkusz.Margines = pierwsza.Numer != 0 ? pierwsza.NaArkuszu : druga.NaKartce;
    if (arkusz.Margines.y() == 0)
        arkusz.Margines.setY(pierwsza.NaKartce.y());
    return arkusz;
}

QTransform UmiescNaKartce(const tZawartoscKartki& zawartosc, const tKartka& kartka,
                          const tUstawieniaWydruku& ustawienia, const tKorektaStrony& korekta) {
    // Fitting takes the place of the form's margin, the scale and the correction's own shift and
    // size.
    if (ustawienia.Opcja(pwDopasujDoKartki))
        return Dopasuj(zawartosc.Zasieg, kartka.PoleDopasowania, ustawienia.Opcja(pwZachowajProp));

    const QPoint margines = ustawienia.Opcja(pwUsunMarg) ? QPoint() : zawartosc.Margines;
    const QPoint poczatek = margines + korekta.Przesuniecie * jednostekNaMilimetr;
    const double skala = ustawienia.Opcja(pwWgSkali) ? Mnoznik(ustawienia.Skala) : 1;
    // Scaling acts before the move, so margin and shift keep their size: with a margin of 50, a
    // shift of 3 mm and a scale of 0.5, position 100 lands at 80 + 50 = 130.
    return QTransform::fromTranslate(poczatek.x(), poczatek.y())
        .scale(skala * Mnoznik(korekta.SkalaX), skala * Mnoznik(korekta.SkalaY));
}

bool StronaPozaKartka(const tZawartoscKartki& zawartosc, const tKartka& kartka, const QTransform& polozenie) {
    const QRectF pole = kartka.PoleDruku + (QMarginsF() + dokladnosc);
    return std::ranges::any_of(NaKartce(zawartosc, polozenie),
                               [&pole](const QRectF& strona) { return !pole.contains(strona); });
}

std::optional<QTransform> PrzesunNaKartke(const tZawartoscKartki& zawartosc, const tKartka& kartka,
                                          const QTransform& polozenie) {
    QRectF strony;
    // The pages move as one block, which keeps their places relative to each other.
    for (const QRectF& strona : NaKartce(zawartosc, polozenie))
        strony |= strona;
    const QRectF& pole = kartka.PoleDruku;
    const std::optional<double> wPoziomie = Przesuniecie(strony.left(), strony.right(), pole.left(), pole.right());
    const std::optional<double> wPionie = Przesuniecie(strony.top(), strony.bottom(), pole.top(), pole.bottom());
    if (!wPoziomie || !wPionie)
        return std::nullopt;
    // Multiplied on the right, the shift acts after the scaling and is therefore in paper units.
    return polozenie * QTransform::fromTranslate(*wPoziomie, *wPionie);
}
