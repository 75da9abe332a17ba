#pragma once

#include "modules/runtime/dostep/pola_formul.h"

#include <QHash>
#include <QMap>
#include <QStringList>

#include <vector>

// What a form takes from the other members of its set. Stated once, it gives the program its dependency lines,
// tells the survey which forms to watch, and tells the rules where a field is copied from.

struct tZaleznosc {
    tZakres Kopiowane;      ///< the own fields that are copies; none when 0
    int Zrodlo = 0;         ///< what the first of them is a copy of
    int ZrodloMalzonka = 0; ///< the same in the spouse's copy of the form; 0 when there is no difference
    QString Przeliczane;    ///< field lists, such as "2,15..26"; empty where they follow from the above
    QString Sledzone;

    /// For a copy with which further fields are recalculated: the whole list, such as "1,38".
    tZaleznosc Przelicza(const QString& pola) const;
};

/// The own field holds the same as a field of the other form.
tZaleznosc Kopia(int pole, int zrodlo, int zrodloMalzonka = 0);
/// Consecutive fields hold the same as consecutive fields of the other form.
tZaleznosc Kopie(tZakres pola, int pierwszeZrodlo, int pierwszeZrodloMalzonka = 0);
/// The own fields are recalculated when one of the other form's fields changes.
tZaleznosc Zalezne(const QString& pola, const QString& zrodla);

struct tZaleznosciOd {
    QString Alias; ///< of an annex; a return goes by the name of its module
    std::vector<tZaleznosc> Pola;
};

/// Lines such as "12=PITO.4", in the order in which they were stated; after those of each member, its `dalsze`.
QStringList LinieZaleznosci(const std::vector<tZaleznosciOd>& zaleznosci,
                            const QMap<QString, QStringList>& dalsze = {});

struct tZrodloKopii {
    QString Alias;
    int Pole = 0;
    int PoleMalzonka = 0;
};

/// The sources of every copied field, in the order in which they were stated.
using tZrodlaKopii = QHash<int, std::vector<tZrodloKopii>>;
tZrodlaKopii ZrodlaKopii(const std::vector<tZaleznosciOd>& zaleznosci);
