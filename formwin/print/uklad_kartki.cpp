#include "formwin/print/uklad_kartki.h"

#include <algorithm>

namespace {

/// A correction of 0 counts as none.
double Mnoznik(Real procent) {
    return procent > 0 ? static_cast<double>(procent / bezKorekty) : 1;
}

/// The outer half of a page's frame lies beyond its extent.
constexpr int zapasNaRamke = 3;

/// What a page may reach beyond the paper's edge, as a form's own offsets make it do, without losing anything.
constexpr double zapasPozaKartka = 5 * jednostekNaMilimetr;

QTransform Dopasuj(const QRect& zawartosc, const QRectF& cel, bool zachowajProporcje) {
    const QRect zasieg = zawartosc + (QMargins() + zapasNaRamke);
    double skalaX = cel.width() / zasieg.width();
    double skalaY = cel.height() / zasieg.height();
    if (zachowajProporcje)
        skalaX = skalaY = std::min(skalaX, skalaY);
    return QTransform::fromTranslate(cel.left(), cel.top())
        .scale(skalaX, skalaY)
        .translate(-zasieg.left(), -zasieg.top());
}

} // namespace

tKartka ZmierzKartke(const QPageLayout& papier, tMarginesy marginesy) {
    const QRectF calosc(QPointF(), papier.fullRect(QPageLayout::Millimeter).size() * jednostekNaMilimetr);
    const QRectF wZasiegu = calosc - papier.margins(QPageLayout::Millimeter) * jednostekNaMilimetr;
    const QMarginsF zmierzone = papier.orientation() == QPageLayout::Landscape
                                    ? QMarginsF(marginesy.GornyMargines, 0, marginesy.DolnyMargines, 0)
                                    : QMarginsF(0, marginesy.GornyMargines, 0, marginesy.DolnyMargines);
    return {calosc.size(), wZasiegu & (calosc - zmierzone * jednostekNaMilimetr)};
}

tZawartoscKartki UlozStrone(const tStronaFormularza& strona) {
    return {{{strona.Numer, {}, strona.Obrot, strona.Zasieg}}, strona.NaKartce, strona.Zasieg};
}

tZawartoscKartki UlozArkusz(const tStronaFormularza& pierwsza, const tStronaFormularza& druga,
                            const tKorektaStrony& korekta) {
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
    if (ustawienia.Opcja(pwDopasujDoKartki))
        return Dopasuj(zawartosc.Zasieg, kartka.PoleDruku, ustawienia.Opcja(pwZachowajProp));

    const QPoint margines = ustawienia.Opcja(pwUsunMarg) ? QPoint() : zawartosc.Margines;
    const QPoint poczatek = margines + korekta.Przesuniecie * jednostekNaMilimetr;
    const double skala = ustawienia.Opcja(pwWgSkali) ? Mnoznik(ustawienia.Skala) : 1;
    return QTransform::fromTranslate(poczatek.x(), poczatek.y())
        .scale(skala * Mnoznik(korekta.SkalaX), skala * Mnoznik(korekta.SkalaY));
}

bool StronaPozaKartka(const tZawartoscKartki& zawartosc, const tKartka& kartka, const QTransform& polozenie) {
    const QRectF papier = QRectF(QPointF(), kartka.Rozmiar) + (QMarginsF() + zapasPozaKartka);
    return std::ranges::any_of(zawartosc.Strony, [&](const tZawartoscKartki::Strona& strona) {
        return !papier.contains(polozenie.mapRect(QRectF(strona.Zasieg)));
    });
}
