/*
 * Measures and draws fixed texts, each set into the length between its two ends. One stretch is
 * worked out from the longest entry and shared by the whole call; a line is then either aligned,
 * and narrowed if it would overrun, or spaced out to fill its length. Footer texts may be replaced
 * by the context's own on the way. Positions are worked out along the text and then mapped to the
 * page, so the same steps serve every rotation.
 */
#include "formkit/rysowanie/pisak.h"
#include "formkit/rysowanie/przebieg.h"
#include "formkit/rysowanie/wejscia.h"

namespace {

// X2 is the end along the direction of writing: an x for 0 and 180 degrees, otherwise a y. Level
// text from X1 100 to X2 300 has length 200, and so has upright text from Y 500 to X2 300.
qreal Dlugosc(const tTekstStaly& wpis, int obrot) {
    return std::abs(wpis.X2 - (obrot % 180 == 0 ? wpis.X1 : wpis.Y));
}

/// From the text's own frame, in which it runs along x from the origin, to the page.
QTransform NaStrone(const tTekstStaly& wpis, int obrot) {
    // The turn acts before the shift: at an Obrot of 90 the point (10, 0) lands at (X1, Y - 10).
    return QTransform::fromTranslate(wpis.X1, wpis.Y).rotate(-obrot);
}

QRectF Miejsce(const tTekstStaly& wpis, int obrot, int wysokosc) {
    return NaStrone(wpis, obrot).mapRect(QRectF(0, 0, Dlugosc(wpis, obrot), wysokosc));
}

/// Draws the texts of one call.
class tPisarz {
public:
    tPisarz(tPlotno& plotno, tPismo pismo)
        : plotno_(plotno), kontekst_(plotno.Kontekst()), obrot_(kontekst_.Obrot),
          pisak_(plotno, kontekst_.CzcionkaTekstow, pismo, plotno.Kolor(kontekst_.KolorTekstow)) {}

    void Rysuj(std::span<const tTekstStaly> tablica) {
        // The table must not be empty, since the result is dereferenced at once; RYSUJTEKSTY_A
        // checks that beforehand.
        const tTekstStaly& najdluzszy =
            *std::ranges::max_element(tablica, {}, [&](const tTekstStaly& wpis) { return Dlugosc(wpis, obrot_); });
        // Has to be set before the loop, because both ways of writing a line read it.
        rozciagniecie_ = Rozciagniecie(najdluzszy);
        for (const tTekstStaly& wpis : tablica) {
            if (kontekst_.Przerwano)
                return;
            if (!ZastapStopke(wpis))
                Rysuj(wpis, plotno_.Flaga(tFlagaDruku::TekstySzybkie));
        }
    }

private:
    /// The longest text fits the font for all.
    qreal Rozciagniecie(const tTekstStaly& wpis) const {
        const qreal naturalna = pisak_.SzerokoscStalego(wpis.Tekst);
        // These cases take the stretch from a character width, the entry's own or, if that is 0,
        // the font's. Otherwise a length of 200 and a natural width of 160 give 1.25.
        if (plotno_.Flaga(tFlagaDruku::TekstySzybkie) || wpis.Wyrownanie == tWyrownanieTekstu::Odstepami ||
            naturalna <= 0 || Dlugosc(wpis, obrot_) <= 0)
            return pisak_.RozciagniecieDo(wpis.SzerokoscZnaku ? wpis.SzerokoscZnaku : pisak_.Pismo().SzerokoscZnaku);
        return Dlugosc(wpis, obrot_) / naturalna;
    }

    bool ZastapStopke(const tTekstStaly& wpis) {
        constexpr int poczatekPrawejStopki = 500;
        if (!kontekst_.TekstStopki)
            return false;
        // True tells the caller that the line is dealt with, so one that begins with adresWStopce
        // vanishes without a replacement. Other texts return false and are drawn as they stand.
        if (!wpis.Tekst.startsWith(stopkaProgramu) && !wpis.Tekst.startsWith(stopkaDruku))
            return wpis.Tekst.startsWith(adresWStopce);

        tTekstStaly stopka = wpis;
        stopka.Tekst = *kontekst_.TekstStopki;
        const qreal szerokosc =
            kontekst_.SzerokoscStopki > 0 ? kontekst_.SzerokoscStopki : pisak_.Szerokosc(stopka.Tekst);
        // A footer on the right is moved to end at the extent's right edge: with X2 at 800 and a
        // width of 150 it runs from 650 to 800. One on the left keeps its start.
        if (wpis.X1 >= poczatekPrawejStopki) {
            stopka.X1 = kontekst_.Zasieg.X2 - szerokosc;
            stopka.Wyrownanie = tWyrownanieTekstu::DoPrawej;
        }
        stopka.X2 = stopka.X1 + szerokosc;
        // Aligned rather than spaced out, so the new text is not pulled apart to fill the width.
        Rysuj(stopka, true);
        return true;
    }

    void Rysuj(const tTekstStaly& wpis, bool bezRozstrzelania) {
        constexpr qreal najnizszeCzytelne = 3; // pixels
        const int wysokosc = pisak_.Pismo().Wysokosc;
        const qreal dlugosc = Dlugosc(wpis, obrot_);
        if (wpis.Tekst.isEmpty() || dlugosc <= 0 || !plotno_.Widoczny(Miejsce(wpis, obrot_, wysokosc)))
            return;
        // Text too small to read becomes a broken line at half its height: a height of 10 at a
        // scale of 0.25 is 2.5 pixels, below the limit.
        if (plotno_.Flaga(tFlagaDruku::MaleTekstyKreska) && plotno_.WPikselach(wysokosc) < najnizszeCzytelne)
            plotno_.Kreska(NaStrone(wpis, obrot_).map(QLineF(0, wysokosc / 2.0, dlugosc, wysokosc / 2.0)), 1, Qt::black,
                           Qt::DashDotDotLine);
        else if (bezRozstrzelania)
            Wyrownaj(wpis);
        else
            Rozstrzel(wpis);
    }

    void Wyrownaj(const tTekstStaly& wpis) {
        const qreal dlugosc = Dlugosc(wpis, obrot_);
        const qreal naturalna = pisak_.SzerokoscStalego(wpis.Tekst);
        // Narrows this line alone: with length 100, natural width 90 and a shared stretch of 1.25
        // it would take 112.5, so it gets 100 / 90. The length is positive here, so a natural
        // width of 0 does not reach the division.
        const qreal rozciagniecie = naturalna * rozciagniecie_ > dlugosc ? dlugosc / naturalna : rozciagniecie_;
        const qreal luz = dlugosc - naturalna * rozciagniecie;
        const qreal wciecie = wpis.Wyrownanie == tWyrownanieTekstu::DoPrawej ? luz
                              : wpis.Wyrownanie == tWyrownanieTekstu::Srodek ? luz / 2
                                                                             : 0;
        PiszOd(wpis, wciecie, wpis.Tekst, {rozciagniecie, 0, obrot_});
    }

    void Rozstrzel(const tTekstStaly& wpis) {
        const QString& tekst = wpis.Tekst;
        // The spacing is stretched along with the letters, so the length is divided by the stretch
        // first. For length 250, stretch 1.25 and 5 letters of natural width 160, 200 - 160 leaves
        // 40, or 10 for each of the 4 gaps. A negative result draws the letters closer together.
        const qreal luz = Dlugosc(wpis, obrot_) / rozciagniecie_ - pisak_.SzerokoscStalego(tekst);
        const qreal rozstrzelenie = tekst.size() > 1 ? luz / static_cast<qreal>(tekst.size() - 1) : 0;
        // Some printer drivers cannot turn a whole line.
        if (!plotno_.Flaga(tFlagaDruku::ZnakPoZnaku) || (obrot_ == 0 && !plotno_.Flaga(tFlagaDruku::Obrot180)))
            return PiszOd(wpis, 0, tekst, {rozciagniecie_, rozstrzelenie, obrot_});
        // Each letter's start is measured from the beginning of the text, so rounding does not add
        // up. The uncached width is used, which keeps these fragments out of the lasting store.
        for (int i = 0; i < tekst.size(); ++i)
            PiszOd(wpis, (pisak_.Szerokosc(tekst.left(i)) + i * rozstrzelenie) * rozciagniecie_, tekst[i],
                   {rozciagniecie_, 0, obrot_});
    }

    void PiszOd(const tTekstStaly& wpis, qreal wciecie, const QString& tekst, const tUlozenie& ulozenie) {
        pisak_.Pisz(NaStrone(wpis, obrot_).map(QPointF(wciecie, 0)), tekst, ulozenie);
    }

    tPlotno& plotno_;
    const tKontekstDruku& kontekst_;
    int obrot_;
    tPisak pisak_;
    qreal rozciagniecie_ = 1;
};

} // namespace

void RYSUJTEKSTY_A(tKontekstDruku& kontekst, std::span<tTekstStaly> tablica, tPismo pismo) noexcept {
    // Scaling changes the coordinates in the table but not the height of the type.
    Zmierz(
        kontekst, tablica, [&](const tTekstStaly& wpis) { return Miejsce(wpis, kontekst.Obrot, pismo.Wysokosc); },
        [](tTekstStaly& wpis) { Przeskaluj(wpis.X1, wpis.Y, wpis.X2); });
    constexpr tFlagiDruku bezTekstow =
        tFlagaDruku::BezTekstow | tFlagaDruku::BezTekstowStalych | tFlagaDruku::TekstyBezRysowania;
    // Fixed texts belong to the Ramki layer, and any one of the bezTekstow flags is enough to hide
    // them.
    if (tablica.empty() || !CzyRysowac(kontekst, tFlagaDruku::Ramki) || kontekst.Flagi.testAnyFlags(bezTekstow))
        return;
    tPlotno plotno(kontekst);
    tPisarz(plotno, pismo).Rysuj(tablica);
}
