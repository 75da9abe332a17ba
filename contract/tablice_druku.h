#pragma once

#include "contract/pole.h"
#include "platform/real.h"

#include <QRect>
#include <QString>

// The entries of the layout tables that a module hands to FORMKIT4, in tenths of a millimetre.

struct tObszar {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;

    bool operator==(const tObszar&) const = default;
};

struct tKreska {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    int Grubosc = 0; ///< 0 and 1: the context's default
    bool Kropkowana = false;
};

struct tProstokat {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    int Grubosc = 0; ///< of the outline, which lies inside; 0: none
    bool Owal = false;
};

struct tRysunek {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    bool ZPliku = true; ///< otherwise only what the picture cache holds under the name
    QString Plik;
};

enum class tKsztaltRamki : quint8 { Kwadrat = 0, Kolo = 2, SamKrzyzyk = 4, Niewidoczna = 6 };

/// A tick box. Its size is an argument of the call.
struct tRamka {
    quint16 Pole = 0;
    quint8 Kratka = 1;
    int X = 0;
    int Y = 0;
    int Grubosc = 0;
    bool Niezalezna = false; ///< may be ticked beside the field's other boxes
    tKsztaltRamki Ksztalt{};
    QRect Komorka; ///< where else a click finds this box
};

/// Counts only for fast texts, except for Odstepami.
enum class tWyrownanieTekstu : char {
    DoLewej = 'L',
    Srodek = 'C',
    DoPrawej = 'P',
    DoDolu = 'D',
    Odstepami = '0', ///< the font keeps its width; only the spacing fills the box
};

/// A printed text, which fills its box exactly.
struct tTekstStaly {
    qreal X1 = 0;
    qreal Y = 0;
    qreal X2 = 0; ///< for a text turned by 90 or 270 degrees, the far end along y
    tWyrownanieTekstu Wyrownanie = tWyrownanieTekstu::DoLewej;
    int SzerokoscZnaku = 0; ///< 0: that of the call
    QString Tekst;
};

enum class tCechaWpisu : quint8 {
    BezSeparatora = 0x1,      ///< the decimal separator takes no cell
    BezZnakuPomijanego = 0x2, ///< nor does the context's second character
    Oznaczony = 0x4,          ///< see tKontekstDruku::PomijajOznaczone
    /// The masked cells are printed separators. Letters and digits step over them, however the value was
    /// punctuated, and a value that does not suit the cells is written whole, in place of the comb.
    Grupy = 0x8,
    BezObcinania = 0x10, ///< a value longer than the comb is written whole, in its place
};
using tCechyWpisu = QFlags<tCechaWpisu>;
Q_DECLARE_OPERATORS_FOR_FLAGS(tCechyWpisu)

/// The place of a field's value. The height of a line is an argument of the call.
struct tTekstWPolu {
    quint16 Pole = 0;
    int X1 = 0;
    int X2 = 0; ///< the right edge of the field
    int X3 = 0; ///< the right edge of its text
    int Y = 0;
    quint8 IloscLinii = 1;
    quint8 IloscKratek = 0; ///< of a comb
    quint16 Maska = 0;      ///< a bit for each of the first 16 cells that is written in; 0: all are
    tCechyWpisu Cechy;
    QRect Komorka; ///< where else a click finds this field

    /// Such a field cannot be clicked, and may lie over another.
    bool TylkoDoDruku() const { return X2 == X1; }
};

/// A line of a field's description.
struct tTekstDoPola {
    quint16 Pole = 0;
    quint8 Kratka = 0;      ///< 0: any
    quint16 GrupaLinii = 0; ///< an empty line parts two groups
    QString Tekst;
};

/// The table of these is sorted by field.
struct tWpisTypu {
    quint16 Pole = 0;
    tTypPola Typ{};
    Real KrokZaokraglenia = 0;
    quint8 Dokladnosc = 0;
    bool Obcinaj = false;
    tSkladnikiDaty FormatDaty;
};
