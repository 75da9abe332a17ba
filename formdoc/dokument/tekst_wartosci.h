#pragma once

#include "contract/pole.h"

#include <QStringList>

class TCustomFormul;

// A document's values as lines of text: p<name>=<value>, on later sheets behind c<sheet>.

struct tOpcjeEksportu {
    bool WszystkiePola = false; ///< also the empty ones
    bool KwotyZKropka = false;  ///< "1234.50" for "1 234,50"
    bool ZKopiami = false;
};

QStringList DajTekstWartosci(const TCustomFormul& formularz, const tOpcjeEksportu& opcje = {});

/// The fields of an export of all fields with their copies, in its order.
QList<TNrPola> PolaFormularza(const TCustomFormul& formularz);

/// Stores the values without formulas and calculates nothing. Lines of unknown fields are passed over.
void WczytajTekstWartosci(TCustomFormul& formularz, const QStringList& linie);

/// The field that a line names; field 0 when it names none.
TNrPola PoleLinii(const TCustomFormul& formularz, const QString& linia);

/// A value on one line, with marks in place of its line breaks, and back.
QString KodujWiersze(QString wartosc);
QString DekodujWiersze(QString wartosc);
