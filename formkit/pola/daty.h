#pragma once

#include "contract/kontekst_pol.h"

#include <QDate>

/// Reads a typed date and supplies the parts that its field does not show. Invalid when the text is no date.
QDate DataZTekstu(const QString& tekst, const tZapisLiczb& zapis, tSkladnikiDaty skladniki);

/// Writes the parts that the field shows.
QString DataNaTekst(QDate data, const tZapisLiczb& zapis, tSkladnikiDaty skladniki);
