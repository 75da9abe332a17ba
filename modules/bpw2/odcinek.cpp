/*
 * Draws the parts of one coupon on a page and enters its fields there. Positions come from one
 * grid: MiejsceKratek turns a line and a run of cells into a rectangle, and MiejsceNaDole takes
 * its left edge and width for the foot. The drawing methods add to the lists of the shared
 * tUkladStrony, while Wpisz enters a field that can be edited. Callers give field numbers of the
 * first coupon; Wpis, Wpisz and LiteryDoSkreslenia shift them with NaOdcinku as they store them,
 * so a number must not be shifted beforehand.
 */
#include "modules/bpw2/odcinek.h"

#include "modules/bpw2/pola.h"
#include "modules/runtime/reguly/reguly.h"
#include "modules/runtime/uklad/budowniczy.h"
#include "modules/runtime/uklad/kreslenie.h"

using opis::tKomorka;

namespace {

constexpr int wysokoscOdcinka = 1340;
constexpr int przerwa = 60;
constexpr int brzeg = 66;
constexpr int szerokoscKratki = 64;
constexpr int wysokoscKratki = 62;
// Centres the line: 27 cells of 64 take 1728 units, and the rest of the page's width is halved.
constexpr int lewaKratek = (szerokoscStrony - kratekWLinii * szerokoscKratki) / 2;
constexpr int goraKratek = 52;
// Of each 106 units the cells take 62. The 44 left above them must hold a caption, which needs 28
// plus twice the frame's 3, so 34.
constexpr int skokLinii = 106;
// The ninth line of cells ends at 52 + 8 * 106 + 62 = 962, so the foot starts 30 below it. It ends
// at 992 + 296 = 1288, which leaves room for the footnote within the coupon's 1340.
constexpr int goraDolu = 992;
constexpr int wysokoscDolu = 296;
constexpr int wysokoscGoryDolu = 96;
constexpr int odstepWDole = 14;
constexpr int gruboscRamki = 3;
constexpr QMargins ramka(gruboscRamki, gruboscRamki, gruboscRamki, gruboscRamki);

constexpr tPismo pismoPodpisow{28};
constexpr tPismo pismoBrzegu{42, QFont::Bold};
constexpr tPismo pismoLiter{50, QFont::Bold};
constexpr tStylKratek stylKratek{{wysokoscKratki}, {.Przegroda = gruboscRamki}, kolorPrzegrod};

// Takes x + width and y + height for the far edges, because QRect::right() and bottom() give one
// less.
tProstokat Prostokat(const QRect& miejsce, int grubosc = 0) {
    return {miejsce.x(), miejsce.y(), miejsce.x() + miejsce.width(), miejsce.y() + miejsce.height(), grubosc};
}

/// Without a width of its own a field is drawn, but cannot be clicked.
tTekstWPolu TylkoDoDruku(tTekstWPolu wpis) {
    wpis.X2 = wpis.X1;
    wpis.Komorka = {};
    return wpis;
}

} // namespace

// Coupons 1 and 3 start at the top of their page, 2 and 4 start 1340 + 60 = 1400 lower.
tOdcinek::tOdcinek(tUkladStrony& strona, int numer)
    : strona_(strona), numer_(numer),
      obrys_(0, (numer - 1) % odcinkowNaStronie * (wysokoscOdcinka + przerwa), szerokoscStrony, wysokoscOdcinka) {}

void tOdcinek::Brzegi(const QString& lewy, const QString& prawy) {
    Zacieniuj(strona_, obrys_.adjusted(brzeg, 0, -brzeg, 0), kolorTla);
    for (const auto& [x, tekst] : {std::pair{0, lewy}, {szerokoscStrony - brzeg, prawy}}) {
        const QRect pasek(x, obrys_.y(), brzeg, obrys_.height());
        Zacieniuj(strona_, pasek, kolorBrzegu);
        strona_.Napisy.push_back(
            {pasek, {{tekst, pismoBrzegu}}, Qt::AlignCenter, {.Kolor = kolorNadruku, .Obrot = 90}});
    }
    strona_.Prostokaty.Dodaj({.KolorLinii = kolorObwodki}, Prostokat(obrys_, liniaGruba));
    // The cutting line runs through the middle of the gap above the coupon. For the lower one that
    // is 1400 - 30 = 1370; for the upper one it would be -30, so none is drawn.
    if (const int ciecie = obrys_.y() - przerwa / 2; ciecie > 0)
        strona_.Kreski.Dodaj(kolorCiecia, {0, ciecie, szerokoscStrony, ciecie, liniaCienka, true});
}

QRect tOdcinek::MiejsceKratek(int linia, tKolumny kolumny) const {
    return {lewaKratek + kolumny.Pierwsza * szerokoscKratki, obrys_.y() + goraKratek + linia * skokLinii,
            kolumny.Ilosc * szerokoscKratki, wysokoscKratki};
}

// Gora is the upper 96 units. Dol starts 96 + 14 = 110 below the top of the foot and is 186 high:
// only its top edge moves, so it ends level with Calosc.
QRect tOdcinek::MiejsceNaDole(tKolumny kolumny, tCzescDolu czesc) const {
    QRect miejsce = MiejsceKratek(0, kolumny);
    miejsce.moveTop(obrys_.y() + goraDolu);
    miejsce.setHeight(czesc == tCzescDolu::Gora ? wysokoscGoryDolu : wysokoscDolu);
    return czesc == tCzescDolu::Dol ? miejsce.adjusted(0, wysokoscGoryDolu + odstepWDole, 0, 0) : miejsce;
}

// The frame's rectangle is 3 units larger than the white place on each side, which is why Podpis
// keeps its distance from the cells.
void tOdcinek::BialePole(const QRect& miejsce) {
    Zacieniuj(strona_, miejsce, kolorPol);
    strona_.Prostokaty.Dodaj({.KolorLinii = kolorRamek}, Prostokat(miejsce + ramka, gruboscRamki));
}

// The right edge is passed twice. TylkoDoDruku later pulls X2 back to X1, and the other copy still
// tells where the place ends.
tTekstWPolu tOdcinek::Wpis(int pole, const QRect& miejsce) const {
    const int prawy = miejsce.x() + miejsce.width();
    return {static_cast<quint16>(NaOdcinku(numer_, pole)), miejsce.x(), prawy, prawy, miejsce.y()};
}

// Besides making the entry this paints the white place, so it is called once for each run of
// cells.
tTekstWPolu tOdcinek::WpisWKratkach(int linia, tKolumny kolumny, int pole) {
    const QRect miejsce = MiejsceKratek(linia, kolumny);
    BialePole(miejsce);
    tTekstWPolu wpis = Wpis(pole, miejsce);
    wpis.IloscKratek = static_cast<quint8>(kolumny.Ilosc);
    return wpis;
}

void tOdcinek::Wpisz(tKomorka komorka) {
    // Compares numbers of the first coupon, so it has to come before the shift below. The three
    // fields left out are not carried over from one coupon to the others.
    if (numer_ > 1 && !wsrod(komorka.Numer, {poleRodzaju, poleAdnotacji, polePieczeci}))
        komorka.Objasnienie = "Nowy wpis zastąpi dotychczasowy na wszystkich odcinkach.";
    komorka.Numer = static_cast<quint16>(NaOdcinku(numer_, komorka.Numer));
    if (numer_ > 1)
        komorka.Klucze.clear();
    WpiszPole(strona_, komorka);
}

void tOdcinek::Podpis(int linia, tKolumny kolumny, const QString& tekst) {
    const QRect kratki = MiejsceKratek(linia, kolumny);
    const int gora = kratki.y() - pismoPodpisow.Wysokosc - 2 * gruboscRamki;
    Podpisz(strona_, {kratki.x(), gora, kratki.width(), pismoPodpisow.Wysokosc}, {{tekst, pismoPodpisow}},
            Qt::AlignLeft);
}

// The indent moves only the caption; the cells still start at column 0. With an indent of 2 the
// first two cells are free for a caption of their own.
void tOdcinek::Linia(int linia, const tKomorka& komorka, int wciecie) {
    Podpis(linia, {wciecie, kratekWLinii - wciecie}, komorka.Podpis);
    strona_.Grzebienie.Dodaj(stylKratek, WpisWKratkach(linia, {0, kratekWLinii}, komorka.Numer));
    Wpisz(komorka);
}

void tOdcinek::Kratki(int linia, tKolumny kolumny, const tKomorka& komorka) {
    Podpis(linia, kolumny, komorka.Podpis);
    tTekstWPolu wpis = WpisWKratkach(linia, kolumny, komorka.Numer);
    wpis.Cechy = tCechaWpisu::BezObcinania;
    strona_.Grzebienie.Dodaj(stylKratek, wpis);
    Wpisz(komorka);
}

// The cell gives only its caption and number. Wpisz is not called, so nothing can be typed here.
void tOdcinek::DalszyCiag(int linia, tKolumny kolumny, const tKomorka& komorka) {
    Podpis(linia, kolumny, komorka.Podpis);
    strona_.Grzebienie.Dodaj(stylKratek, TylkoDoDruku(WpisWKratkach(linia, kolumny, komorka.Numer)));
}

// Takes Wpis and not WpisWKratkach: the cells are already there, so no white place is painted
// again, and no number of cells is set for the text.
void tOdcinek::DrobnyDruk(int linia, int pole, int odKolumny) {
    const QRect miejsce = MiejsceKratek(linia, {odKolumny, kratekWLinii - odKolumny});
    strona_.Grzebienie.Dodaj(stylKratek, TylkoDoDruku(Wpis(pole, miejsce)));
}

void tOdcinek::Litery(int linia, int kolumna, const QString& litery) {
    for (const QChar litera : litery) {
        strona_.Napisy.push_back(
            {MiejsceKratek(linia, {kolumna++, 1}), {{litera, pismoLiter}}, Qt::AlignCenter, {.Kolor = kolorNadruku}});
    }
}

void tOdcinek::StaleZnaki(int linia, int kolumna, const QString& podpis, const QString& znaki) {
    const tKolumny kolumny{kolumna, static_cast<int>(znaki.size())};
    Podpis(linia, kolumny, podpis);
    BialePole(MiejsceKratek(linia, kolumny));
    Litery(linia, kolumna, znaki);
}

// Boxes are numbered from 1 in the order of the letters, and that order must match the options of
// the cell. The frames need the shifted number, 206 for field 6 on coupon 3, while Wpisz gets the
// unshifted cell and shifts its own copy.
void tOdcinek::LiteryDoSkreslenia(int linia, int kolumna, const QString& litery, const tKomorka& komorka) {
    StaleZnaki(linia, kolumna, "*", litery);
    for (int kratka = 1; kratka <= litery.size(); ++kratka) {
        const QRect miejsce = MiejsceKratek(linia, {kolumna + kratka - 1, 1});
        strona_.Prostokaty.Dodaj({.KolorLinii = kolorKratek}, Prostokat(miejsce, liniaCienka));
        strona_.Ramki.Dodaj({miejsce.size()}, {.Pole = static_cast<quint16>(NaOdcinku(numer_, komorka.Numer)),
                                               .Kratka = static_cast<quint8>(kratka),
                                               .X = miejsce.x(),
                                               .Y = miejsce.y(),
                                               .Grubosc = liniaGruba,
                                               .Ksztalt = tKsztaltRamki::SamKrzyzyk});
    }
    Wpisz(komorka);
}

// The caption takes one line at the top of the inner rectangle; the answer is that rectangle with
// its top moved below the caption, ready for WOkienku.
QRect tOdcinek::Okienko(tKolumny kolumny, tCzescDolu czesc, const QString& podpis) {
    const QRect miejsce = MiejsceNaDole(kolumny, czesc);
    BialePole(miejsce);
    const QRect wnetrze = miejsce - odstepTekstu;
    Podpisz(strona_, wnetrze, {{podpis, pismoPodpisow}}, Qt::AlignLeft | Qt::AlignTop);
    return wnetrze.adjusted(0, pismoPodpisow.Wysokosc + odstepTekstu.top(), 0, 0);
}

void tOdcinek::WOkienku(const QRect& okienko, const tKomorka& komorka, bool doEdycji) {
    tTekstWPolu wpis = Wpis(komorka.Numer, okienko);
    // Only whole lines count, as the division drops the remainder.
    wpis.IloscLinii = static_cast<quint8>(okienko.height() / pismoWartosci.Wysokosc);
    wpis.Komorka = okienko;
    strona_.Wartosci.Dodaj({pismoWartosci}, doEdycji ? wpis : TylkoDoDruku(wpis));
    if (doEdycji)
        Wpisz(komorka);
}

void tOdcinek::MiejsceNaStempel(tKolumny kolumny) {
    const QRect miejsce = MiejsceNaDole(kolumny, tCzescDolu::Dol);
    // The circle is as wide as the lower part of the foot is high, 186 units, and is centred in
    // the columns given, so these must be at least that wide.
    QRect kolo(0, 0, miejsce.height(), miejsce.height());
    kolo.moveCenter(miejsce.center());
    tProstokat stempel = Prostokat(kolo, gruboscRamki);
    stempel.Owal = true;
    strona_.Prostokaty.Dodaj({kolorRamek, kolorStempla}, stempel);
    Podpisz(strona_, kolo, {{"stempel\ndzienny", pismoPodpisow}}, Qt::AlignCenter);
}

void tOdcinek::Przypis(const QString& tekst) {
    QRect miejsce = MiejsceNaDole({0, kratekWLinii}, tCzescDolu::Calosc);
    miejsce.setRect(miejsce.x(), miejsce.bottom() + odstepWDole, miejsce.width(), pismoPodpisow.Wysokosc);
    Podpisz(strona_, miejsce, {{tekst, pismoPodpisow}}, Qt::AlignLeft);
}
