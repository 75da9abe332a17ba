#pragma once

#include "arvlib/core/baza.h"

#include <memory>

// A base keeps all saved documents of one module in one folder, each in sections of its own.

inline constexpr char rozszerzenieBazy[] = "fri";
/// Lists the documents with the times of their last saves.
inline constexpr char sekcjaSpisuBazy[] = "spis";
inline constexpr int dlugoscNazwySekcji = 50;

/// Takes over an older base <nazwa>_.fri, which is deleted only once its contents are safely in the new one; what
/// the new one holds wins.
std::unique_ptr<tBaza> OtworzBazeWKatalogu(const QString& katalog, const QString& nazwa);
/// The base is named after the module's file.
std::unique_ptr<tBaza> OtworzBazeModulu(const QString& katalog, const QString& plikModulu);

/// Hands out the next document number, which no listed document has.
int NowyNumerWBazie(tBaza& baza);
/// The number after the last "_"; 0 when there is none.
int NumerZSekcji(const QString& sekcja);

/// The names of one document's sections.
struct tSekcjeDokumentu {
    QString Glowna;

    QString Wartosci(int stronica) const;
    QString Wzory(int stronica) const;
    QString Blokady() const { return "lock_" + Glowna; }
    /// The amounts that a person typed over results, each with the result that it replaced.
    QString Nadpisane() const { return "nadp_" + Glowna; }
    QString Skala() const { return Glowna + "_strukPodDoch"; }
    QString Notatki() const { return Glowna + "_nota"; }

    /// Erases them all, for however many sheets the document ever had.
    void UsunZ(tBaza& baza) const;
};

QString TekstBleduBazy(const QString& opis);
