#pragma once

#include <QtGlobal>

// The stream in which a module hands over its boards. Numbers are little-endian, and a text is a length byte and
// that many bytes of code page 1250.
//
//   stream    = signature, component
//   component = class (text), name (text), properties, 0, child components, 0
//   property  = name (text), value
//   value     = tTypWartosci, its data

inline constexpr char sygnaturaPlansz[] = "TPF0";
inline constexpr char klasaPlanszy[] = "TForm_planszeFormul_res";
inline constexpr int najdluzszyTekstPlanszy = 255;
/// A longer caption of a label goes on in the properties C1, C2 and so on.
inline constexpr int ciagiDalszeEtykiety = 5;

/// Places and sizes are in pixels of a font with these measures.
inline constexpr int stopienPismaPlanszy = 11;
inline constexpr int wysokoscLiniiPlanszy = 13;
inline constexpr int szerokoscCyfryPlanszy = 6;

enum class tTypWartosci : quint8 {
    Koniec = 0,
    Lista = 1, ///< values up to Koniec
    Liczba8 = 2,
    Liczba16 = 3,
    Liczba32 = 4,
    Tekst = 6,
    Identyfikator = 7, ///< a text that names a constant or a component
    Falsz = 8,
    Prawda = 9,
    Zbior = 11, ///< texts up to an empty one
};
