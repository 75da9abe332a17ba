/*
 * Lays a page out in pixels and keeps its picture. tKartkaWidoku derives the size and margins from
 * the page's extent and scale and converts between page units and pixels; TObrazStrony draws
 * through it and hands back the kept picture while page, scale and screen density stay the same.
 * Changes of the document itself are not noticed here, so Uniewaznij must follow them.
 */
#include "formwin/widok/obraz_strony.h"

#include "formdoc/dokument/custom_formul.h"

#include <QPainter>
#include <QWidget>
#include <QtMath>

#include <algorithm>

namespace {

tFlagiDruku FlagiEkranu(const TParamFormul& parametry) {
    const bool przekreslaj =
        parametry.JestParametr(pwPustePolaPrzekreslone) && !parametry.JestParametr(pwNiePrzekrNaEkranie);
    tFlagiDruku flagi = wszystkieWarstwy | tFlagaDruku::BezTla | tFlagaDruku::BezPrzerywania;
    flagi.setFlag(tFlagaDruku::TekstySzybkie, parametry.JestParametr(pwTekstySzybkie));
    flagi.setFlag(tFlagaDruku::PochyleWartosci, parametry.JestParametr(pwPochylaCzcionkaDanych));
    flagi.setFlag(tFlagaDruku::DuzeLitery, parametry.JestParametr(pwWypelnieniaDuzymiLiterami));
    flagi.setFlag(tFlagaDruku::PrzekreslajPuste, przekreslaj);
    flagi.setFlag(tFlagaDruku::PrzekreslajLinia, przekreslaj && parametry.JestParametr(pwPrzekrLinia));
    return flagi;
}

QPixmap RysujStrone(TCustomFormul& dokument, int strona, const tKartkaWidoku& kartka, const QWidget& okno) {
    const qreal gestosc = okno.devicePixelRatioF();
    // A sheet of 500 by 700 on a screen of density 2 gets 1000 by 1400 pixels, while the painter
    // goes on counting in 500 by 700.
    QPixmap obraz(kartka.Rozmiar * gestosc);
    obraz.setDevicePixelRatio(gestosc);
    obraz.fill(Qt::white);

    const TParamFormul& parametry = dokument.DajParamFormul();
    // Fonts, colours and the computed page number are handed over before Maluj, whose arguments do
    // not carry them.
    parametry.PrzekazCzcionki();
    parametry.PrzekazKolory();
    dokument.Dane().UstawBiezacaStronice(parametry.OblNrStronicy(strona));

    QPainter malarz(&obraz);
    malarz.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    kartka.UstawOdwzorowanie(malarz);
    dokument.Modul().Maluj({.Okno = reinterpret_cast<tIdOkna>(&okno),
                            .Painter = &malarz,
                            .Obcinanie = {kartka.NaStrone({}), QSizeF(kartka.Rozmiar) / kartka.Skala},
                            .Strona = strona,
                            .Dane = dokument.Dane().DajBlokDanych(),
                            .Flagi = FlagiEkranu(parametry)});
    malarz.end();
    return obraz;
}

} // namespace

tKartkaWidoku::tKartkaWidoku(const QRect& zasieg, qreal pikseliNaJednostke) : Skala(pikseliNaJednostke) {
    constexpr int czescNaMarginesy = 20;
    const int prawy = qCeil((zasieg.x() + zasieg.width()) * Skala);
    const int dolny = qCeil((zasieg.y() + zasieg.height()) * Skala);
    // An extent of 1000 by 1400 from zero at scale 0.5 gives 500 by 700, enlarged to 525 by 735.
    // The left margin is 12; the upper is half the smaller surplus, also 12, which leaves 23
    // below.
    Rozmiar = {prawy + prawy / czescNaMarginesy, dolny + dolny / czescNaMarginesy};
    // The bottom gets most of the vertical margin: the tool panel floats there.
    const int margines = std::min(Rozmiar.width() - prawy, Rozmiar.height() - dolny) / 2;
    Margines = {(Rozmiar.width() - prawy) / 2, margines};
}

QRect tKartkaWidoku::NaPiksele(const QRect& prostokat) const {
    const QRectF dokladny = prostokat;
    // The floating rectangle ends at its true edge, while QRect takes its last pixel as the
    // corner. At scale 1 without margins, x 10 and width 20 end at 30, so the corner is 29.
    return {NaPiksele(dokladny.topLeft()).toPoint(), NaPiksele(dokladny.bottomRight()).toPoint() - QPoint(1, 1)};
}

void tKartkaWidoku::UstawOdwzorowanie(QPainter& malarz) const {
    malarz.translate(Margines);
    malarz.scale(Skala, Skala);
}

const QPixmap& TObrazStrony::Daj(TCustomFormul& dokument, int strona, const tKartkaWidoku& kartka,
                                 const QWidget& okno) {
    const bool aktualny = !obraz_.isNull() && strona == strona_ && kartka.Skala == skala_ &&
                          obraz_.devicePixelRatio() == okno.devicePixelRatioF();
    // For an empty sheet nothing is drawn, and the caller gets the earlier picture or a null one.
    if (!aktualny && !kartka.Rozmiar.isEmpty()) {
        obraz_ = RysujStrone(dokument, strona, kartka, okno);
        ++rysowania_;
        strona_ = strona;
        skala_ = kartka.Skala;
    }
    return obraz_;
}
