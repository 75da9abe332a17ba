#pragma once

#include "contract/flagi_druku.h"
#include "platform/real.h"

#include <QColor>
#include <QFlags>
#include <QList>
#include <QPoint>

#include <optional>

// What a person chooses for a print-out. The bits are stored in the settings file as they are.

enum TCoWWydruku : quint16 {
    pwRamki = 1 << 0,
    pwObliczenia = 1 << 1,
    pwZacieniowania = 1 << 2,
    pwOpisyPol = 1 << 3,
    pwOryginalnyRozmiar = 1 << 4,
    pwDopasujDoKartki = 1 << 5,
    pwPoziomo = 1 << 6,
    pwWgSkali = 1 << 7,
    pwZachowajProp = 1 << 8,
    pwDwieStrony = 1 << 9,
    pwKazdaStronaOsobno = 1 << 10,
    pwUsunMarg = 1 << 11,
    pwNajpierwNiepar = 1 << 12,
    pwParzysteOdwrotnie = 1 << 13,
    pwOsobnoOrientacjaStrony = 1 << 14,
};
using TParamWydruku = QFlags<TCoWWydruku>;
Q_DECLARE_OPERATORS_FOR_FLAGS(TParamWydruku)

inline constexpr TParamWydruku domyslneParametryWydruku =
    pwRamki | pwObliczenia | pwZacieniowania | pwOpisyPol | pwOryginalnyRozmiar;

/// Leaves exactly one size mode, preferring the one that `poprzednie` lacked. An empty set gives the default.
TParamWydruku UzgodnijParametry(TParamWydruku nowe, TParamWydruku poprzednie);

enum class tOpcjaSterownika : quint16 {
    PostScript = 0x1,
    ProfilDomyslny = 0x2, ///< the printer's own settings are not kept in the program's profile file
};
using tOpcjeSterownika = QFlags<tOpcjaSterownika>;
Q_DECLARE_OPERATORS_FOR_FLAGS(tOpcjeSterownika)

struct tGranice {
    int Od = 0;
    int Do = 0;

    int Ogranicz(int wartosc) const { return qBound(Od, wartosc, Do); }
};

inline constexpr int bezKorekty = 100; ///< percent
inline constexpr tGranice graniceSkali{20, 200};
inline constexpr tGranice graniceKopii{1, 9};
inline constexpr tGranice granicePrzesuniecia{-100, 100};
inline constexpr tGranice granicePrzesunieciaDrugiej{-1000, 1000};
inline constexpr tGranice graniceMarginesu{0, 100};

/// Makes up for a printer's inaccuracy. One serves the whole form, or each page has its own.
struct tKorektaStrony {
    QPoint Przesuniecie;        ///< right and down, in millimetres
    QPoint PrzesuniecieDrugiej; ///< of the second page of a double sheet, in millimetres
    Real SkalaX = bezKorekty;
    Real SkalaY = bezKorekty;
    std::optional<bool> Poziomo; ///< only when each page has its own orientation

    bool operator==(const tKorektaStrony&) const = default;
};

/// What the printer cannot reach at the form's top and bottom, in millimetres.
struct tMarginesy {
    int GornyMargines = 0;
    int DolnyMargines = 0;

    bool operator==(const tMarginesy&) const = default;
};

/// All that is remembered for one form on one printer, apart from the corrections.
struct tUstawieniaWydruku {
    TParamWydruku Parametry = domyslneParametryWydruku;
    tOpcjeSterownika Sterownik = tOpcjaSterownika::PostScript;
    int Skala = bezKorekty;
    int IlKopii = 1;
    tMarginesy Marginesy;
    QList<QColor> Kolory; ///< colour n at index n - 1

    bool Opcja(TCoWWydruku opcja) const { return Parametry.testFlag(opcja); }
    bool OrientacjaOsobno() const { return Opcja(pwKazdaStronaOsobno) && Opcja(pwOsobnoOrientacjaStrony); }
};

/// What the settings ask of the drawing, in the preview and on paper.
tFlagiDruku FlagiWarstw(const tUstawieniaWydruku& ustawienia);
/// Fits the flags to a printer of that many dots per inch.
tFlagiDruku FlagiDrukarki(tFlagiDruku flagi, int rozdzielczosc, tOpcjeSterownika sterownik);

/// The pages of a job in printing order. The sheets are turned over between the two passes; a file has no sheets, so
/// it gets its pages in their order.
struct tPrzebiegi {
    QList<int> Pierwszy;
    QList<int> Drugi;
};

tPrzebiegi UlozPrzebiegi(int odStrony, int doStrony, TParamWydruku parametry, bool doPliku = false);
