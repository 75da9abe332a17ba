#pragma once

#include "formdoc/program/plik_aktualizacji.h"

/// Tells the person, in the words of the scale's dialog, which figures of the tax scale an update replaced;
/// empty when it replaced none.
QString OpisZmianySkali(const QList<tZastapionaWartosc>& zastapione);
