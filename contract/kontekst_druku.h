#pragma once

#include "contract/dostep_danych.h"
#include "contract/flagi_druku.h"
#include "contract/modul.h"
#include "contract/tablice_druku.h"
#include "platform/global_memory.h"

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRectF>

#include <span>
#include <vector>

class QPainter;

/// Colour numbers count from 1 in the module's colour record. These two are not in it.
inline constexpr quint8 bezKoloru = 0; ///< black, unless something else decides
inline constexpr quint8 kolorBialy = 255;

/// The pictures of a module by file name; one that could not be read stays as a null image.
using tPamiecRysunkow = QHash<QString, QImage>;

/// A line that a collecting pass found, with the number that goes with it.
struct tLiniaWyniku {
    QString Tekst;
    qint32 Wartosc = 0;
};

/// The state of one paint, measurement or search, shared by a module's page object and FORMKIT4.
struct tKontekstDruku {
    tSkladnikiDaty FormatDaty; ///< found with the type
    QPainter* Painter = nullptr;
    tIdOkna Okno = 0;
    tFlagiDruku Flagi;
    bool BezRysowania = false;

    /// Widened by the measuring pass. A search by field leaves the box's corner in X1, Y1 and its size in X2, Y2.
    tObszar Zasieg;
    bool Pomiar = false;     ///< the measuring pass, which needs neither a painter nor a font
    bool Skalowanie = false; ///< while measuring: multiply the tables' coordinates by 10 instead
    bool Szukanie = false;   ///< while measuring: search for a field instead
    bool SzukaniePunktem = false;
    quint16 Pole = 0;  ///< searched for, or found
    quint8 Kratka = 0; ///< the same; 0 is any
    QPoint Punkt;
    bool Znaleziono = false;

    QRectF Obcinanie;
    int PrzesuniecieX = 0;
    quint8 Przerwano = 0;         ///< once set, every entry stops at its next step
    quint8 OdstepSprawdzania = 0; ///< kept for the program; no events are dispatched during a paint
    quint16 Tag = 0;              ///< the field being edited on screen
    quint8 KolorWymuszony = bezKoloru;

    // What a search found.
    tTypPola Typ{};
    tRodzajPola Rodzaj{};
    Real KrokZaokraglenia = 0;
    quint8 Dokladnosc = 0;
    bool Obcinaj = false;
    quint8 IloscLinii = 0;
    platform::Handle OpisPola = 0; ///< a text block for the caller to free

    std::span<const QRgb> Kolory;
    quint8 KolorLinii = bezKoloru;
    quint8 KolorGrzebienia = bezKoloru;
    quint8 KolorTekstow = bezKoloru;
    quint8 KolorRamek = bezKoloru;
    int Obrot = 0; ///< of texts, counter-clockwise: 0, 90, 180 or 270
    QString CzcionkaTekstow;
    QString CzcionkaPol;

    const tBlokWartosci* BlokWartosci = nullptr; ///< read in place of DostepDanych when set
    quint16 IloscWartosci = 0;

    int GruboscLinii = 0;
    int GruboscGrzebienia = 0;
    bool OdstepPrzedSeparatorem = false;
    QChar SeparatorDziesietny;
    QChar ZnakPomijany;
    Qt::BrushStyle StylWypelnienia = Qt::SolidPattern; ///< of rectangles
    quint8 KolorWypelnienia = bezKoloru;               ///< none: the line colour
    QString CzcionkaWymuszona;
    tPamiecRysunkow* Rysunki = nullptr;

    // The module's collecting passes.
    bool ZbierajGrupy = false;
    bool ZbierajTekstyGrupy = false;
    bool ZbierajNazwy = false;
    QString SzukanaGrupa;
    std::vector<tLiniaWyniku> Wyniki;
    quint16 NajwiekszePole = 0;

    tWywolajDostepDanych* DostepDanych = nullptr;
    tMetodaDostepu Metoda;
    const QString* TekstStopki = nullptr; ///< replaces the built-in footer
    int SzerokoscStopki = 0;
    quint16 Stronica = 0;
    bool PomijajOznaczone = false; ///< leaves out the entries marked tCechaWpisu::Oznaczony
};
