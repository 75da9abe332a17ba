#pragma once

#include <QString>

class TFormularz;
class tBaza;

// A document in the sections of its base, with what a taxpayer's document adds there.

/// The section of the n-th document of a base.
QString NazwaSekcji(const TFormularz& dokument, int numer);

/// Puts the document into its own section, in memory, and notes the time of the save.
void ZapiszDoBazy(TFormularz& dokument, tBaza& baza, const QString& opis);
/// Replaces the document's values by those of its section.
void WczytajZBazy(TFormularz& dokument, tBaza& baza);

/// Answers whether the document existed and is gone; `opis` receives its description.
bool UsunZBazy(TFormularz& dokument, const QString& sekcja, const QString& katalog, QString* opis = nullptr);
