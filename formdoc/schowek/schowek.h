#pragma once

#include "contract/pole.h"

#include <QStringList>

class TCustomFormul;

// Ranges of a document's values as the text of the clipboard, one field to a line: p<name>=<value>, or the value alone.

/// The same fields of every sheet from the first key's to the last key's.
struct tZakresSchowka {
    TNrPola Od;
    TNrPola Do;

    bool Zawiera(TNrPola klucz) const;
};

tZakresSchowka ZakresCalegoFormularza(const TCustomFormul& formularz);

/// Every field of the range, filled or not, with its copies right after it.
QString KopiujPola(const TCustomFormul& formularz, tZakresSchowka zakres, bool zNumerami);
/// Empties the fields that KopiujPola gives, and recalculates.
void UsunPola(TCustomFormul& formularz, tZakresSchowka zakres);

/// Any kind of line end will do.
QStringList LinieSchowka(const QString& tekst);
/// Whether the lines name their fields; otherwise they fill the range in the order of the fields' numbers.
bool LinieZNumerami(const QStringList& linie);

/// Stores the lines that belong to the range, and asks whether to recalculate. A line for a field that the form
/// lacks is passed over; one that cannot be stored as it is, too, but the person is told.
void WklejPola(TCustomFormul& formularz, tZakresSchowka zakres, const QStringList& linie);
