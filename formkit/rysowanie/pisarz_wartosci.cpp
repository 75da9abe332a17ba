#include "formkit/rysowanie/pisarz_wartosci.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>

#include <numeric>
#include <vector>

namespace {

/// Letters any narrower are harder to read than smaller ones.
constexpr qreal najwiekszeZwezenie = 0.6;
constexpr int najnizszaLinia = 4;

qreal Wciecie(qreal luz, tWyrownanieWartosci wyrownanie) {
    switch (wyrownanie) {
    case tWyrownanieWartosci::DoPrawej: return luz;
    case tWyrownanieWartosci::Srodek: return luz / 2;
    case tWyrownanieWartosci::DoLewej: break;
    }
    return 0;
}

/// A long value is laid out in pieces that grow, the first of them about twice what is shown.
qsizetype PierwszyKawalek(const QFont& czcionka, qreal szerokosc, qsizetype linii) {
    constexpr qsizetype najmniej = 256;
    const qreal naLinie = std::ceil(szerokosc / QFontMetricsF(czcionka).averageCharWidth());
    return std::max(najmniej, 5 * linii / 4 * static_cast<qsizetype>(std::clamp<qreal>(naLinie, 1, najmniej)));
}

/// The first lines of the text wrapped into that width, at most `najwiecej`, and one more when there are more: what
/// follows them is not laid out.
QStringList Zlam(const QString& tekst, const QFont& czcionka, qreal szerokosc, qsizetype najwiecej) {
    QTextOption opcje;
    opcje.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (qsizetype kawalek = PierwszyKawalek(czcionka, szerokosc, najwiecej + 1);; kawalek *= 2) {
        const bool calosc = kawalek >= tekst.size();
        const QString tresc = calosc ? tekst : tekst.left(kawalek);
        QTextLayout uklad(tresc, czcionka);
        uklad.setTextOption(opcje);
        QStringList linie;
        uklad.beginLayout();
        for (QTextLine linia = uklad.createLine(); linia.isValid() && linie.size() <= najwiecej;
             linia = uklad.createLine()) {
            linia.setLineWidth(szerokosc);
            linie << tresc.mid(linia.textStart(), linia.textLength()).trimmed();
        }
        uklad.endLayout();
        // Only the last line can have been cut short with the piece, and that one is not shown.
        if (calosc || linie.size() > najwiecej)
            return linie;
    }
}

bool ZaSzeroki(qreal naturalna, qreal miejsce) {
    return naturalna * najwiekszeZwezenie > miejsce;
}

/// The natural width of the text, or of as much of it as is already too wide for the place.
qreal Naturalna(const tPisak& pisak, const QString& tekst, qreal miejsce) {
    for (qsizetype kawalek = PierwszyKawalek(pisak.Czcionka(), miejsce / najwiekszeZwezenie, 1);; kawalek *= 2) {
        if (kawalek >= tekst.size())
            return pisak.Szerokosc(tekst);
        if (const qreal szerokosc = pisak.Szerokosc(tekst.left(kawalek)); ZaSzeroki(szerokosc, miejsce))
            return szerokosc;
    }
}

bool Otwarta(const tTekstWPolu& wpis, qsizetype kratka) {
    constexpr int bitowMaski = 16;
    return wpis.Maska == 0 || (kratka < bitowMaski && (wpis.Maska >> kratka & 1));
}

/// The cells that characters go into, in order.
std::vector<int> Kratki(const tTekstWPolu& wpis) {
    std::vector<int> kratki;
    for (int kratka = 0; kratka < wpis.IloscKratek; ++kratka)
        if (!wpis.Cechy.testFlag(tCechaWpisu::Grupy) || Otwarta(wpis, kratka))
            kratki.push_back(kratka);
    return kratki;
}

QString ZnakiDoKratek(QString tekst, const tTekstWPolu& wpis, const tKontekstDruku& kontekst) {
    // Where no separator is printed, a sign or a comma is part of the value.
    const bool saPrzerwy = Kratki(wpis).size() < wpis.IloscKratek;
    return tekst.removeIf([&](QChar znak) {
        return (wpis.Cechy.testFlag(tCechaWpisu::BezSeparatora) && znak == kontekst.SeparatorDziesietny) ||
               (wpis.Cechy.testFlag(tCechaWpisu::BezZnakuPomijanego) && znak == kontekst.ZnakPomijany) ||
               (wpis.Cechy.testFlag(tCechaWpisu::Grupy) && (saPrzerwy ? !znak.isLetterOrNumber() : znak.isSpace()));
    });
}

} // namespace

tPisarzWartosci::tPisarzWartosci(tPlotno& plotno, tPismo pismo)
    : plotno_(plotno), pismo_(pismo), pisak_(Pisak(pismo.Wysokosc)) {}

tPisak tPisarzWartosci::Pisak(int wysokosc) const {
    tPismo pismo = pismo_;
    pismo.Wysokosc = wysokosc;
    pismo.Pochyle = plotno_.Flaga(tFlagaDruku::PochyleWartosci);
    return {plotno_, plotno_.Kontekst().CzcionkaPol, pismo, plotno_.Kolor(bezKoloru)};
}

void tPisarzWartosci::WLinii(const QString& tekst, const QRectF& miejsce, tWyrownanieWartosci wyrownanie) const {
    const qreal naturalna = Naturalna(pisak_, tekst, miejsce.width());
    if (ZaSzeroki(naturalna, miejsce.width()) || tekst.contains('\n'))
        return Zawin(tekst, miejsce, wyrownanie);
    qreal rozciagniecie = pisak_.RozciagniecieDo(pismo_.SzerokoscZnaku);
    if (naturalna * rozciagniecie > miejsce.width())
        rozciagniecie = miejsce.width() / naturalna;
    const qreal wciecie = Wciecie(miejsce.width() - naturalna * rozciagniecie, wyrownanie);
    pisak_.Pisz(miejsce.topLeft() + QPointF(wciecie, 0), tekst, {rozciagniecie});
}

void tPisarzWartosci::Zawin(QString tekst, const QRectF& miejsce, tWyrownanieWartosci wyrownanie) const {
    tekst.remove('\r').replace('\n', QChar::LineSeparator);
    const auto mieszczace = [&](int wysokosc) { return static_cast<qsizetype>(miejsce.height()) / wysokosc; };
    const auto linie = [&](int wysokosc) {
        return Zlam(tekst, Pisak(wysokosc).Czcionka(), miejsce.width(), mieszczace(wysokosc));
    };

    // The largest type in which every line fits; below the lowest one the beginning is shown in that. What fits in
    // one type fits in every smaller one, so the lowest is tried second: a value that exceeds it needs no search.
    int wysokosc = pismo_.Wysokosc;
    if (wysokosc <= 0)
        return;
    QStringList zlamane = linie(wysokosc);
    if (wysokosc > najnizszaLinia && zlamane.size() > mieszczace(wysokosc)) {
        int nieMiesci = wysokosc;
        wysokosc = najnizszaLinia;
        zlamane = linie(wysokosc);
        if (zlamane.size() <= mieszczace(wysokosc)) {
            while (nieMiesci - wysokosc > 1) {
                const int srodek = std::midpoint(wysokosc, nieMiesci);
                QStringList wSrodku = linie(srodek);
                if (wSrodku.size() > mieszczace(srodek)) {
                    nieMiesci = srodek;
                } else {
                    wysokosc = srodek;
                    zlamane = std::move(wSrodku);
                }
            }
        }
    }
    const tPisak pisak = Pisak(wysokosc);
    qreal y = miejsce.top();
    for (const QString& linia : zlamane.mid(0, mieszczace(wysokosc))) {
        pisak.Pisz({miejsce.left() + Wciecie(miejsce.width() - pisak.Szerokosc(linia), wyrownanie), y}, linia);
        y += wysokosc;
    }
}

void tPisarzWartosci::WKratkach(const QString& tekst, const QRectF& miejsce, const tTekstWPolu& wpis,
                                const tStylGrzebienia& styl) const {
    const std::vector<int> kratki = Kratki(wpis);
    const QString znaki = ZnakiDoKratek(tekst, wpis, plotno_.Kontekst());
    const bool grupy = wpis.Cechy.testFlag(tCechaWpisu::Grupy);
    const qsizetype wolne = std::ssize(kratki) - znaki.size();
    if (kratki.empty() || (wolne < 0 && wpis.Cechy.testFlag(tCechaWpisu::BezObcinania))) {
        plotno_.Wypelnij(miejsce, Qt::white);
        const qreal luz = (miejsce.height() - pismo_.Wysokosc) / 2;
        return WLinii(tekst, miejsce.adjusted(luz, luz, -luz, -luz), styl.Kolejnosc);
    }
    // "1-3-1968" run together would read as another date.
    if (grupy && (wolne < 0 || (wolne > 0 && znaki != tekst))) {
        constexpr qreal skrajneZeby = 3;
        plotno_.Wypelnij(miejsce.adjusted(-skrajneZeby, 0, skrajneZeby, skrajneZeby), Qt::white);
        return WLinii(tekst, miejsce, tWyrownanieWartosci::Srodek);
    }

    // Too many characters lose their end, or their beginning when they are written from the right.
    const bool odPrawej = styl.Kolejnosc == tWyrownanieWartosci::DoPrawej;
    const auto pierwsza =
        static_cast<qsizetype>(wolne < 0 && !odPrawej ? 0 : Wciecie(static_cast<qreal>(wolne), styl.Kolejnosc));
    const qreal szerokosc = miejsce.width() / wpis.IloscKratek;
    for (qsizetype i = 0; i < znaki.size(); ++i) {
        const qsizetype kratka = pierwsza + i;
        if (kratka >= 0 && kratka < std::ssize(kratki) && (grupy || Otwarta(wpis, i)))
            WKratce(znaki[i], {miejsce.left() + kratki[kratka] * szerokosc, miejsce.top(), szerokosc, miejsce.height()},
                    styl.DopasujDoKratek || styl.Przegroda > 0);
    }
}

void tPisarzWartosci::WKratce(QChar znak, const QRectF& kratka, bool dopasuj) const {
    const qreal naturalna = pisak_.SzerokoscStalego(znak);
    const qreal rozciagniecie = dopasuj && naturalna > kratka.width() ? kratka.width() / naturalna : 1;
    pisak_.Pisz(kratka.center() - QPointF(naturalna * rozciagniecie, pismo_.Wysokosc) / 2, znak, {rozciagniecie});
}
