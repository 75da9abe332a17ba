#pragma once

#include "modules/runtime/opis/komorka.h"
#include "modules/runtime/uklad/uklad_strony.h"

/// The numbers of the slip's colours.
enum tKolorPrzelewu : quint8 {
    kolorObwodki = 1,
    kolorTla,
    kolorBrzegu,
    kolorStempla,
    kolorRamek,
    kolorKratek, ///< of the boxes W and P
    kolorPrzegrod,
    kolorNadruku,
    kolorPol,
    kolorCiecia,
};

/// A run of the cells that a line is divided into, counted from 0.
struct tKolumny {
    int Pierwsza = 0;
    int Ilosc = 0;
};

/// The foot lies below the lines of cells.
enum class tCzescDolu : quint8 { Calosc, Gora, Dol };

/// Puts the parts of one coupon on its page. Lines count from 0, and fields are given by their numbers on the first
/// coupon.
class tOdcinek {
public:
    tOdcinek(tUkladStrony& strona, int numer);

    /// The ground, with a text turned up each edge.
    void Brzegi(const QString& lewy, const QString& prawy);

    void Podpis(int linia, tKolumny kolumny, const QString& tekst);
    /// A field across the whole line, which is cut at the last cell.
    void Linia(int linia, const opis::tKomorka& komorka, int wciecie = 0);
    /// A field in a part of the line. A value too long for the cells is written whole, in their place.
    void Kratki(int linia, tKolumny kolumny, const opis::tKomorka& komorka);
    /// Cells that are only printed in.
    void DalszyCiag(int linia, tKolumny kolumny, const opis::tKomorka& komorka);
    /// A text that is printed over the cells from a column on, when there is one.
    void DrobnyDruk(int linia, int pole, int odKolumny = 0);
    void StaleZnaki(int linia, int kolumna, const QString& podpis, const QString& znaki);
    /// A box for each letter.
    void LiteryDoSkreslenia(int linia, int kolumna, const QString& litery, const opis::tKomorka& komorka);

    /// A white place in the foot. Answers what its caption leaves of it.
    QRect Okienko(tKolumny kolumny, tCzescDolu czesc, const QString& podpis);
    void WOkienku(const QRect& okienko, const opis::tKomorka& komorka, bool doEdycji = true);
    void MiejsceNaStempel(tKolumny kolumny);
    void Przypis(const QString& tekst);

private:
    QRect MiejsceKratek(int linia, tKolumny kolumny) const;
    QRect MiejsceNaDole(tKolumny kolumny, tCzescDolu czesc) const;
    void BialePole(const QRect& miejsce);
    void Litery(int linia, int kolumna, const QString& litery);
    tTekstWPolu Wpis(int pole, const QRect& miejsce) const;
    tTekstWPolu WpisWKratkach(int linia, tKolumny kolumny, int pole);
    void Wpisz(opis::tKomorka komorka);

    tUkladStrony& strona_;
    int numer_;
    QRect obrys_;
};
