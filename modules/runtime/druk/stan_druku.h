#pragma once

#include "contract/rysowanie.h"

#include <array>
#include <optional>
#include <vector>

class TDruk_Formularz0;

// What the pages use the colours of the module's record for.
inline constexpr quint8 kolorPapieru = 1;
inline constexpr quint8 kolorJasny = 2;   ///< margins and the names of rows
inline constexpr quint8 kolorCiemny = 3;  ///< headings and the cells that the taxpayer leaves alone
inline constexpr quint8 kolorSymbolu = 4; ///< the box with the form's symbol, in a form that has a fourth colour

/// What all page objects of a loaded module share; every new paint context starts from it.
struct tStanDruku {
    tWejsciaRysowania Wejscia;
    std::vector<TDruk_Formularz0*> ListaDrukow; ///< the live page objects, oldest first

    std::array<QRgb, 10> KoloryFormularza{qRgb(255, 255, 255), qRgb(240, 240, 240), qRgb(210, 210, 210)};
    quint8 LiczbaKolorow = 3;
    QString CzcionkaTekstow = "Arial CE";
    QString CzcionkaPol = "Arial CE";
    std::optional<QString> TekstStopki;
    int SzerokoscStopki = 0;
    int OstatniaSzerokosc = 0; ///< the right edge of the page painted last
    tPamiecRysunkow Rysunki;
};

tStanDruku& StanDruku();
