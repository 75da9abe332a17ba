#pragma once

#include "contract/flagi_druku.h"
#include "contract/kody_modulu.h"
#include "platform/global_memory.h"

#include <QRectF>

#include <cstdint>

class QPainter;

// The exports of a form module: all that the program knows of a form. Pages are measured in tenths of a
// millimetre from the top left corner of their content; the caller sets the painter's transform.

inline constexpr std::intptr_t znacznikInterfejsu = 0x11110002;

/// Tells apart the windows that pages are painted for. A module never looks behind it.
using tIdOkna = std::uintptr_t;

/// Paints one page, counted from 1. `prawy` and `dolny` receive the extent drawn; `tag` is the field being
/// edited, 0 on paper. Answers 0 when the page was drawn completely.
using tMalujSF = quint8(tIdOkna okno, QPainter* painter, const QRectF& obcinanie, quint16 strona, platform::Handle dane,
                        quint16 rezerwa1, qint32& prawy, qint32& dolny, tFlagiDruku flagi, quint16 rezerwa2,
                        quint16 tag) noexcept;

/// Measures one page. Answers 0, or the page itself when the form has fewer.
using tDajMinMaxSF = quint16(quint16 strona, int& x1, int& y1, int& x2, int& y2) noexcept;

using tDajParamF = std::intptr_t(tKodModulu kod, std::intptr_t parametr) noexcept;

/// How a module's error message begins when its own code failed: the exported functions let no exception out, and
/// say this instead. A sound module never says it.
inline constexpr char bladWModule[] = "Błąd w module formularza: ";

struct tPunktStrony {
    int X = 0;
    int Y = 0;
    quint16 Strona = 0; ///< within its sheet
};

struct tProstokatPola {
    int X = 0;
    int Y = 0;
    int Szerokosc = 0;
    int Wysokosc = 0;
    quint8 IloscLinii = 1;
};

/// The resources of a loaded module.
struct tInstancjaModulu {
    /// A byte block for the caller to free; 0 when the module has no resource of that name.
    platform::Handle (*DajZasob)(const QString& nazwa) noexcept = nullptr;
};

inline constexpr char zasobPlansz[] = "TFORM_PLANSZEFORMUL_RES";
