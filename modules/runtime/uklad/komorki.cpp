/*
 * Measures a form's cell and fills it, with the caption at the top and the value at the foot.
 * Measuring and filling use the same estimates, so a cell of at least the measured height has room
 * for both. Filling starts with the caption, then either shades a cell that is no field or enters
 * the field and chooses a layout by its type and pattern. Amounts, combs and plain texts begin
 * from one common place at the foot, which each adjusts before adding its entry to the page.
 */
#include "modules/runtime/uklad/komorki.h"

#include "modules/runtime/druk/stan_druku.h"
#include "modules/runtime/uklad/budowniczy.h"
#include "modules/runtime/uklad/kratki.h"
#include "modules/runtime/uklad/kreslenie.h"
#include "modules/runtime/uklad/napisy.h"

using opis::tKomorka;
using opis::tRodzajKomorki;

namespace {

constexpr tPismo pismoWieluLinii{36};
constexpr int miejsceNaPodpis = 30;
constexpr int odstepWartosci = 8; // from the bottom of the cell
constexpr int wciecieWartosci = 20;
constexpr int szerokoscKratkiGrzebienia = 38;
constexpr int wysokoscZebu = 10;

std::vector<tAkapit> Podpisy(const tKomorka& komorka) {
    return {{komorka.PelnyPodpis(), pismoPodpisu}, {komorka.Objasnienie, pismoDrobne}};
}

/// From the top of the cell to the foot of its caption.
int WysokoscPodpisu(const tKomorka& komorka, int szerokosc) {
    // The top margin is included but the bottom one is not; UlozKomorke relies on this when it
    // sets the caption's height.
    return odstepTekstu.top() +
           SzacujWysokosc(Podpisy(komorka), szerokosc - odstepTekstu.left() - odstepTekstu.right());
}

tPismo PismoWartosci(const tKomorka& komorka) {
    return komorka.IloscLinii > 1 ? pismoWieluLinii : pismoWartosci;
}

int WysokoscWartosci(const tKomorka& komorka) {
    return komorka.IloscLinii * PismoWartosci(komorka).Wysokosc + odstepWartosci;
}

/// The whole foot of the cell.
tTekstWPolu MiejsceWartosci(const tKomorka& komorka, const QRect& miejsce) {
    // Reckoned from the width, since QRect::right() would give one less than x + width.
    const int prawy = miejsce.x() + miejsce.width() - odstepTekstu.right();
    return {.Pole = komorka.Numer,
            .X1 = miejsce.x() + odstepTekstu.left(),
            .X2 = prawy,
            .X3 = prawy,
            .Y = miejsce.y() + miejsce.height() - WysokoscWartosci(komorka),
            .IloscLinii = static_cast<quint8>(komorka.IloscLinii),
            .Komorka = miejsce};
}

void UlozTekst(tUkladStrony& strona, const tKomorka& komorka, tTekstWPolu wpis) {
    wpis.X1 = wpis.Komorka.x() + wciecieWartosci;
    // WpisY is at first the top of a value resting on the cell's foot. With that at 70 and the
    // caption ending at 30, the text starts at 50, with equal space above and below it apart from
    // the foot's own gap.
    if (komorka.IloscLinii > 1) // in the middle of what the caption leaves
        wpis.Y = (wpis.Y + wpis.Komorka.y() + WysokoscPodpisu(komorka, wpis.Komorka.width())) / 2;
    strona.Wartosci.Dodaj({PismoWartosci(komorka), tWyrownanieWartosci::DoLewej}, wpis);
}

void UlozKwote(tUkladStrony& strona, const tKomorka& komorka, tTekstWPolu wpis) {
    // All units get the same room, so that the amounts of a column end one under another.
    constexpr int szerokoscJednostki = 50;
    constexpr int odstepJednostki = 10;
    // Lowers the smaller type by the difference of the baselines, so that the unit and the amount
    // stand on one line.
    const int y = wpis.Y + qRound(pismoWartosci.LiniaBazowa() - pismoDrobne.LiniaBazowa());
    const QRect jednostka(wpis.X2 - szerokoscJednostki, y, szerokoscJednostki, pismoDrobne.Wysokosc);
    Napisz(strona, jednostka, {{komorka.Jednostka(), pismoDrobne}}, Qt::AlignLeft);
    // The amount's right edge moves in by 60: 50 for the unit and 10 of space.
    wpis.X2 = wpis.X3 = jednostka.x() - odstepJednostki;
    strona.Wartosci.Dodaj({pismoWartosci, tWyrownanieWartosci::DoPrawej}, wpis);
}

void UlozGrzebien(tUkladStrony& strona, const tKomorka& komorka, tTekstWPolu wpis) {
    const int ilosc = static_cast<int>(komorka.Wzorzec.size());
    // The pattern must not be empty, as its length is the divisor; UlozKomorke comes here only
    // with one that has signs. Ten signs in a width of 500 get 38 each and start 60 further in, to
    // stand in the middle; in 300 they shrink to 30.
    const int kratka = std::min(szerokoscKratkiGrzebienia, (wpis.X2 - wpis.X1) / ilosc);
    wpis.X1 += (wpis.X2 - wpis.X1 - ilosc * kratka) / 2;
    wpis.X3 = wpis.X1 + ilosc * kratka;
    wpis.IloscKratek = ilosc;
    wpis.Cechy = tCechaWpisu::Grupy;

    const int dol = wpis.Y + pismoWartosci.Wysokosc - liniaCienka;
    for (int i = 0; i < ilosc; ++i) {
        const int x = wpis.X1 + i * kratka;
        // A fixed sign is printed in its place and takes up a full step, but gets no line and no
        // bit in the mask.
        if (komorka.Wzorzec[i] != opis::kratkaWzorca) {
            Napisz(strona, {x, wpis.Y, kratka, pismoWartosci.Wysokosc}, {{komorka.Wzorzec[i], pismoWartosci}},
                   Qt::AlignHCenter);
            continue;
        }
        // Bit i marks step i as one to write in: box, box, sign, box sets bits 0, 1 and 3, which
        // is 11.
        wpis.Maska |= 1U << i;
        KreskaPozioma(strona, x, dol, kratka);
        // The left tooth is drawn only where a group of boxes begins; further on, the right tooth
        // of the box before serves as the left one.
        if (i == 0 || komorka.Wzorzec[i - 1] != opis::kratkaWzorca)
            KreskaPionowa(strona, x, dol - wysokoscZebu, wysokoscZebu);
        KreskaPionowa(strona, x + kratka, dol - wysokoscZebu, wysokoscZebu);
    }
    const auto kolejnosc =
        komorka.Typ == tTypPola::Numer ? tWyrownanieWartosci::DoPrawej : tWyrownanieWartosci::DoLewej;
    strona.Grzebienie.Dodaj({pismoWartosci, {kolejnosc, true}}, wpis);
}

} // namespace

int WysokoscKomorki(const tKomorka& komorka, int szerokosc) {
    // These cells ask for no height of their own, not even for a caption.
    if (komorka.Rodzaj == tRodzajKomorki::Ciemna || komorka.Rodzaj == tRodzajKomorki::JakWyzej)
        return 0;
    const int podpis = WysokoscPodpisu(komorka, szerokosc);
    if (JestPrzelacznikiem(komorka.Typ))
        return podpis + WysokoscKratek(komorka, szerokosc);
    return podpis + WysokoscWartosci(komorka) + (komorka.NaPodpis ? miejsceNaPodpis : 0);
}

void UlozKomorke(tUkladStrony& strona, const tKomorka& komorka, const QRect& miejsce, const QStringList& naglowki) {
    const int podpis = WysokoscPodpisu(komorka, miejsce.width());
    QRect miejscePodpisu = miejsce.marginsRemoved(odstepTekstu);
    // The margins are already off the rectangle, while podpis still includes the top one, so it is
    // subtracted here.
    miejscePodpisu.setHeight(podpis - odstepTekstu.top());
    Podpisz(strona, miejscePodpisu, Podpisy(komorka), Qt::AlignLeft | Qt::AlignTop);
    if (!komorka.JestPolem()) {
        Zacieniuj(strona, miejsce, kolorCiemny);
        return;
    }

    WpiszPole(strona, komorka, naglowki);
    // The order matters: an amount is laid out as an amount even if it has a pattern, and the comb
    // is reached only with a pattern that is not empty.
    if (JestPrzelacznikiem(komorka.Typ))
        UlozKratki(strona, komorka, miejsce, podpis);
    else if (JestKwota(komorka.Typ))
        UlozKwote(strona, komorka, MiejsceWartosci(komorka, miejsce));
    else if (!komorka.Wzorzec.isEmpty())
        UlozGrzebien(strona, komorka, MiejsceWartosci(komorka, miejsce));
    else
        UlozTekst(strona, komorka, MiejsceWartosci(komorka, miejsce));
}
