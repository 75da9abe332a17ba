#pragma once

// The fields of the first coupon. Each further coupon has the same ones, a hundred higher.

/// A name or a title: two lines of cells, and two lines of small print for what does not fit them.
struct tDwieLinie {
    int Pierwsza = 0;
    int PierwszaDrobna = 0;

    constexpr int Druga() const { return Pierwsza + 1; }
    constexpr int DrugaDrobna() const { return PierwszaDrobna + 1; }
};

inline constexpr tDwieLinie odbiorca{1, 15};
inline constexpr tDwieLinie zleceniodawca{9, 18};
inline constexpr tDwieLinie tytul{11, 20};

inline constexpr int poleRachunkuOdbiorcy = 4;
inline constexpr int poleRachunkuOdbiorcyCd = 5;
inline constexpr int poleRachunkuOdbiorcyDrobne = 22;
inline constexpr int poleRodzaju = 6;
inline constexpr int poleKwoty = 7;
inline constexpr int poleRachunkuZleceniodawcy = 8; ///< in a cash payment it shows the amount in words
inline constexpr int poleRachunkuZleceniodawcyDrobne = 17;
inline constexpr int poleSlownieDrobne = 24;
inline constexpr int polePieczeci = 13;  ///< printed only on the last coupon
inline constexpr int poleAdnotacji = 14; ///< each coupon of the first page has its own
inline constexpr int poleDaty = 23;
inline constexpr int poleTytuluProgramu = 25; ///< printed nowhere: the title that the program wrote last
inline constexpr int poleZnacznika = 100;     ///< printed nowhere

// The boxes of poleRodzaju.
inline constexpr int kratkaPrzelewu = 1;
inline constexpr int kratkaWplaty = 2;

inline constexpr int kratekWLinii = 27;
inline constexpr int kratekKwoty = 12;
/// The check digits and the bank's number, which stay in their cells however long the account is.
inline constexpr int kratekBanku = 10;
inline constexpr int kratekRachunkuCd = 7;

inline constexpr int odcinkowNaStronie = 2;
inline constexpr int iloscOdcinkow = 4;
inline constexpr int polNaOdcinek = 100;

/// Coupons count from 1.
constexpr int NaOdcinku(int odcinek, int pole) {
    return pole + (odcinek - 1) * polNaOdcinek;
}

constexpr int OdcinekPola(int pole) {
    return (pole - 1) / polNaOdcinek + 1;
}

constexpr int NaPierwszymOdcinku(int pole) {
    return (pole - 1) % polNaOdcinek + 1;
}
