#pragma once

#include "formwin/print/opcje_wydruku.h"

#include <QList>
#include <QPageLayout>
#include <QRect>
#include <QTransform>

#include <optional>

// Where pages land on the paper. Everything is in tenths of a millimetre, from the paper's top left corner.

inline constexpr int jednostekNaMilimetr = 10;
inline constexpr int jednostekNaCal = 254;

/// A file is printed later, on a printer that cannot reach the paper's edges: pages fitted into it keep this far away.
inline constexpr int marginesPliku = 5 * jednostekNaMilimetr;

struct tKartka {
    QSizeF Rozmiar;
    QRectF PoleDruku;       ///< what the printer can reach
    QRectF PoleDopasowania; ///< what fitted pages fill
};

/// The measured margins lie at the form's top and bottom, which on a landscape sheet are its left and right.
tKartka ZmierzKartke(const QPageLayout& papier, tMarginesy marginesy = {}, bool doPliku = false);

/// One page as its form describes it.
struct tStronaFormularza {
    int Numer = 0;      ///< 0: this half of a double sheet stays empty
    QRect Zasieg;       ///< of what the page draws
    QPoint NaKartce;    ///< its offset when it has the paper to itself
    QPoint NaArkuszu;   ///< its offset on a double sheet; a second page's counts from the first one's
    bool Obrot = false; ///< printed upside down
};

/// What goes on one side of the paper: a page, or the two pages of a double sheet.
struct tZawartoscKartki {
    struct Strona {
        int Numer = 0;
        QPoint Polozenie; ///< from the content's origin
        bool Obrot = false;
        QRect Zasieg; ///< in the content's coordinates
    };

    QList<Strona> Strony;
    QPoint Margines; ///< the form's own offset of the origin
    QRect Zasieg;
};

tZawartoscKartki UlozStrone(const tStronaFormularza& strona);
tZawartoscKartki UlozArkusz(const tStronaFormularza& pierwsza, const tStronaFormularza& druga,
                            const tKorektaStrony& korekta);

/// From the content's coordinates to the paper's.
QTransform UmiescNaKartce(const tZawartoscKartki& zawartosc, const tKartka& kartka,
                          const tUstawieniaWydruku& ustawienia, const tKorektaStrony& korekta);

/// True when a page of the content, placed so, would not come whole into the printable area.
bool StronaPozaKartka(const tZawartoscKartki& zawartosc, const tKartka& kartka, const QTransform& polozenie);

/// The placement moved by as little as brings every page into the printable area. Empty when the pages, at the size
/// they have, take more room than the area has.
std::optional<QTransform> PrzesunNaKartke(const tZawartoscKartki& zawartosc, const tKartka& kartka,
                                          const QTransform& polozenie);
