/*
 * Breaks paragraphs into lines, once by estimate and once by real font widths. While a page is
 * built, SzacujWysokosc and SzacujSzerokosc tell how much room to reserve. When it is painted,
 * ZmierzNapisy takes each text through Zlam, Zmiesc and Zmierz into Teksty. Both ways share Slowa
 * and the same rule for breaking, so a change to one must be made in the other.
 */
#include "modules/runtime/uklad/napisy.h"

#include <QFontMetricsF>
#include <QTransform>

#include <cmath>
#include <functional>
#include <utility>

namespace {

using tMiara = std::function<qreal(const QString& tekst, const tPismo& pismo)>;

// One finished line. Its type comes from its paragraph, so lines of different heights may follow
// one another.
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
    // Digits and the remaining signs keep 0.56 in bold too; only letters grow.
    return gruby && znak.isLetter() ? 0.6 : 0.56;
}

/// In ems, added to `suma` character by character.
qreal SzacujDalej(qreal suma, QStringView tekst, bool gruby) {
    for (const QChar znak : tekst)
        suma += SzacujZnak(znak, gruby);
    return suma;
}

qreal Szacuj(const QString& tekst, const tPismo& pismo) {
    return SzacujDalej(0, tekst, pismo.Grubosc > QFont::Normal) * pismo.Stopien();
}

/// Polish print leaves no one-letter word at the end of a line.
QStringList Slowa(QStringView tekst) {
    // A single letter takes the next word onto itself, and several in a row chain up: "w roku i o
    // tym" gives "w roku" and "i o tym". A single digit is not joined.
    QStringList slowa;
    bool doklej = false;
    for (const QStringView slowo : tekst.tokenize(u' ', Qt::SkipEmptyParts)) {
        if (doklej)
            slowa.last().append(u' ').append(slowo);
        else
            slowa << slowo.toString();
        doklej = slowo.size() == 1 && slowo[0].isLetter();
    }
    return slowa;
}

std::vector<tLinia> Zlam(const std::vector<tAkapit>& akapity, qreal szerokosc, const tMiara& miara) {
    std::vector<tLinia> linie;
    for (const auto& [tekst, pismo, odstep] : akapity) {
        // The gap above belongs to the paragraph's first line only. It is left out when no line
        // stands above or when the paragraph is empty, so an empty caption leaves no hole.
        const size_t pierwsza = linie.size();
        for (const QString& fragment : tekst.split('\n', Qt::SkipEmptyParts)) {
            // A fragment that fits is kept whole, with its spaces as they are; only a broken one
            // is put together again from words.
            if (miara(fragment, pismo) <= szerokosc) {
                linie.push_back({fragment, pismo});
                continue;
            }
            bool pierwsze = true;
            for (const QString& slowo : Slowa(fragment)) {
                // The first word always opens a line, so linie.back() below is never a line of
                // another fragment. A word wider than the room gets a line to itself and is not
                // split.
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

/// The lines that `Zlam` makes with the estimate, only counted: a line's estimate grows by the words added to it, in
/// the order in which the whole line would be summed, so that each comparison comes out as it would there.
int IloscLiniiSzacunku(const QString& tekst, const tPismo& pismo, qreal szerokosc) {
    const bool gruby = pismo.Grubosc > QFont::Normal;
    const qreal stopien = pismo.Stopien();
    int linie = 0;
    for (const QStringView fragment : QStringView(tekst).tokenize(u'\n', Qt::SkipEmptyParts)) {
        if (SzacujDalej(0, fragment, gruby) * stopien <= szerokosc) {
            ++linie;
            continue;
        }
        qreal linia = 0;
        bool pierwsze = true;
        for (const QString& slowo : Slowa(fragment)) {
            // A line of 3 ems and a word of 2 make 5.28 with the space. For the first word this
            // sum is dropped, and the line starts again from the word alone.
            const qreal dluzsza = SzacujDalej(SzacujDalej(linia, u" ", gruby), slowo, gruby);
            if (std::exchange(pierwsze, false) || dluzsza * stopien > szerokosc) {
                ++linie;
                linia = SzacujDalej(0, slowo, gruby);
            } else {
                linia = dluzsza;
            }
        }
    }
    return linie;
}

int Wysokosc(const std::vector<tLinia>& linie) {
    int suma = 0;
    for (const tLinia& linia : linie)
        suma += linia.Odstep + linia.Pismo.Wysokosc;
    return suma;
}

// Text that is too tall is broken again for a width 10% larger, at most eight times, which is
// about 2.14 times the room. Lines that come out wider than the place are narrowed by Zmierz. If
// the height still does not suffice, the last attempt is used as it is.
std::vector<tLinia> Zmiesc(const std::vector<tAkapit>& akapity, QSize miejsce, const tMiara& miara) {
    constexpr qreal krok = 1.1;
    constexpr int najwiecejProb = 8;
    qreal szerokosc = miejsce.width();
    std::vector<tLinia> linie = Zlam(akapity, szerokosc, miara);
    for (int proba = 0; proba < najwiecejProb && Wysokosc(linie) > miejsce.height(); ++proba)
        linie = Zlam(akapity, szerokosc *= krok, miara);
    return linie;
}

// The part of the free room that goes before the text. It is negative when the text is taller than
// its place: with -20, centred text sticks out by 10 at both ends.
qreal Wciecie(qreal luz, bool doSrodka, bool doKonca) {
    return doSrodka ? luz / 2 : doKonca ? luz : 0;
}

void Zmierz(tUkladStrony& strona, const tNapis& napis, const tMiara& miara) {
    // The lines are set as if upright, then turned about the middle of their place.
    const bool pionowy = napis.Styl.Obrot % 180 != 0;
    // Text turned by 90 or 270 runs along the height of its place, so width and height change
    // roles for the breaking.
    const QSize rozmiar = pionowy ? napis.Miejsce.size().transposed() : napis.Miejsce.size();
    const QPointF srodek = QRectF(napis.Miejsce).center();
    QTransform naStrone = QTransform::fromTranslate(srodek.x(), srodek.y());
    // A point passes through these steps from the last to the first: the upright box is centred on
    // the origin, turned, then moved to the middle of the place. The minus makes 90 read upwards,
    // as Qt turns clockwise.
    naStrone.rotate(-napis.Styl.Obrot).translate(-rozmiar.width() / 2.0, -rozmiar.height() / 2.0);

    const std::vector<tLinia> linie = Zmiesc(napis.Akapity, rozmiar, miara);
    const Qt::Alignment polozenie = napis.Polozenie;
    qreal y = Wciecie(rozmiar.height() - Wysokosc(linie), polozenie & Qt::AlignVCenter, polozenie & Qt::AlignBottom);
    for (const auto& [tekst, pismo, odstep] : linie) {
        y += odstep;
        // The cap is what squeezes a line: its entry ends at the edge of the place though its face
        // would need more.
        const qreal szerokosc = std::min<qreal>(miara(tekst, pismo), rozmiar.width());
        const qreal x = Wciecie(rozmiar.width() - szerokosc, polozenie & Qt::AlignHCenter, polozenie & Qt::AlignRight);
        const QPointF poczatek = naStrone.map(QPointF(x, y));
        const QPointF koniec = naStrone.map(QPointF(x + szerokosc, y));
        // A turned line keeps one x from start to end, so X2 carries the y of its end instead.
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

// Counts gaps as Zlam does: two lines of 24, then one line of 22 with a gap of 4, give 48 + 4 + 22
// = 74.
int SzacujWysokosc(const std::vector<tAkapit>& akapity, int szerokosc) {
    int suma = 0;
    bool saLinie = false;
    for (const auto& [tekst, pismo, odstep] : akapity) {
        const int linie = IloscLiniiSzacunku(tekst, pismo, szerokosc);
        if (linie > 0)
            suma += (std::exchange(saLinie, true) ? odstep : 0) + linie * pismo.Wysokosc;
    }
    return suma;
}

void ZmierzNapisy(tUkladStrony& strona, const QString& kroj) {
    // Before the first paint KrojTekstow holds nothing and equals no face. Later calls with the
    // same face return here, so Napisy must be complete before the first one.
    if (strona.KrojTekstow == kroj)
        return;
    // Zmierz only appends, so the lines of the former face have to go first.
    strona.Teksty = {};
    const tMiara miara = [&](const QString& tekst, const tPismo& pismo) {
        return QFontMetricsF(pismo.Czcionka(kroj)).horizontalAdvance(tekst);
    };
    for (const tNapis& napis : strona.Napisy)
        Zmierz(strona, napis, miara);
    strona.KrojTekstow = kroj;
}
