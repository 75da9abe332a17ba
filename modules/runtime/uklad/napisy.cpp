#include "modules/runtime/uklad/napisy.h"

#include <QFontMetricsF>
#include <QTransform>

#include <cmath>
#include <functional>
#include <utility>

namespace {

using tMiara = std::function<qreal(const QString& tekst, const tPismo& pismo)>;

struct tLinia {
    QString Tekst;
    tPismo Pismo;
    int Odstep = 0; ///< from the line above
};

/// In ems of a sans-serif face.
qreal SzacujZnak(QChar znak, bool gruby) {
    // clang-format off
    switch (znak.unicode()) {
    case ' ': case ',': case '.': case '/': case '\'': case 'I': case 'i': case 'j': case 'l':
        return 0.28;
    case ':': case ';': case '!': case '(': case ')': case '-': case 'f': case 't': case 'r': case u'ł':
        return gruby ? 0.38 : 0.33;
    case 'm': case 'M': case 'W': case '%':
        return 0.95;
    }
    // clang-format on
    if (znak.isUpper() || znak == 'w')
        return gruby ? 0.76 : 0.73;
    return gruby && znak.isLetter() ? 0.6 : 0.56;
}

qreal Szacuj(const QString& tekst, const tPismo& pismo) {
    qreal suma = 0;
    for (const QChar znak : tekst)
        suma += SzacujZnak(znak, pismo.Grubosc > QFont::Normal);
    return suma * pismo.Stopien();
}

/// Polish print leaves no one-letter word at the end of a line.
QStringList Slowa(const QString& tekst) {
    QStringList slowa;
    bool doklej = false;
    for (const QString& slowo : tekst.split(' ', Qt::SkipEmptyParts)) {
        if (doklej)
            slowa.last() += ' ' + slowo;
        else
            slowa << slowo;
        doklej = slowo.size() == 1 && slowo[0].isLetter();
    }
    return slowa;
}

std::vector<tLinia> Zlam(const std::vector<tAkapit>& akapity, qreal szerokosc, const tMiara& miara) {
    std::vector<tLinia> linie;
    for (const auto& [tekst, pismo, odstep] : akapity) {
        const size_t pierwsza = linie.size();
        for (const QString& fragment : tekst.split('\n', Qt::SkipEmptyParts)) {
            if (miara(fragment, pismo) <= szerokosc) {
                linie.push_back({fragment, pismo});
                continue;
            }
            bool pierwsze = true;
            for (const QString& slowo : Slowa(fragment)) {
                if (std::exchange(pierwsze, false) || miara(linie.back().Tekst + ' ' + slowo, pismo) > szerokosc)
                    linie.push_back({slowo, pismo});
                else
                    linie.back().Tekst += ' ' + slowo;
            }
        }
        if (pierwsza > 0 && pierwsza < linie.size())
            linie[pierwsza].Odstep = odstep;
    }
    return linie;
}

int Wysokosc(const std::vector<tLinia>& linie) {
    int suma = 0;
    for (const tLinia& linia : linie)
        suma += linia.Odstep + linia.Pismo.Wysokosc;
    return suma;
}

std::vector<tLinia> Zmiesc(const std::vector<tAkapit>& akapity, QSize miejsce, const tMiara& miara) {
    constexpr qreal krok = 1.1;
    constexpr int najwiecejProb = 8;
    qreal szerokosc = miejsce.width();
    std::vector<tLinia> linie = Zlam(akapity, szerokosc, miara);
    for (int proba = 0; proba < najwiecejProb && Wysokosc(linie) > miejsce.height(); ++proba)
        linie = Zlam(akapity, szerokosc *= krok, miara);
    return linie;
}

qreal Wciecie(qreal luz, bool doSrodka, bool doKonca) {
    return doSrodka ? luz / 2 : doKonca ? luz : 0;
}

void Zmierz(tUkladStrony& strona, const tNapis& napis, const tMiara& miara) {
    // The lines are set as if upright, then turned about the middle of their place.
    const bool pionowy = napis.Styl.Obrot % 180 != 0;
    const QSize rozmiar = pionowy ? napis.Miejsce.size().transposed() : napis.Miejsce.size();
    const QPointF srodek = QRectF(napis.Miejsce).center();
    QTransform naStrone = QTransform::fromTranslate(srodek.x(), srodek.y());
    naStrone.rotate(-napis.Styl.Obrot).translate(-rozmiar.width() / 2.0, -rozmiar.height() / 2.0);

    const std::vector<tLinia> linie = Zmiesc(napis.Akapity, rozmiar, miara);
    const Qt::Alignment polozenie = napis.Polozenie;
    qreal y = Wciecie(rozmiar.height() - Wysokosc(linie), polozenie & Qt::AlignVCenter, polozenie & Qt::AlignBottom);
    for (const auto& [tekst, pismo, odstep] : linie) {
        y += odstep;
        const qreal szerokosc = std::min<qreal>(miara(tekst, pismo), rozmiar.width());
        const qreal x = Wciecie(rozmiar.width() - szerokosc, polozenie & Qt::AlignHCenter, polozenie & Qt::AlignRight);
        const QPointF poczatek = naStrone.map(QPointF(x, y));
        const QPointF koniec = naStrone.map(QPointF(x + szerokosc, y));
        strona.Teksty.Dodaj(
            {pismo, napis.Styl},
            {.X1 = poczatek.x(), .Y = poczatek.y(), .X2 = pionowy ? koniec.y() : koniec.x(), .Tekst = tekst});
        y += pismo.Wysokosc;
    }
}

} // namespace

int SzacujSzerokosc(const tAkapit& akapit) {
    return static_cast<int>(std::ceil(Szacuj(akapit.Tekst, akapit.Pismo)));
}

int SzacujWysokosc(const std::vector<tAkapit>& akapity, int szerokosc) {
    return Wysokosc(Zlam(akapity, szerokosc, Szacuj));
}

void ZmierzNapisy(tUkladStrony& strona, const QString& kroj) {
    if (strona.KrojTekstow == kroj)
        return;
    strona.Teksty = {};
    const tMiara miara = [&](const QString& tekst, const tPismo& pismo) {
        return QFontMetricsF(pismo.Czcionka(kroj)).horizontalAdvance(tekst);
    };
    for (const tNapis& napis : strona.Napisy)
        Zmierz(strona, napis, miara);
    strona.KrojTekstow = kroj;
}
