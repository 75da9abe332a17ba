#pragma once

#include "modules/runtime/definicja.h"

// A form's tables as the lines that the program reads.

/// A sub-field of a printed position, or that position itself in the row of its sub-fields.
struct tAtrybutPola {
    quint16 Pozycja = 0;
    opis::tPodpole Podpole;
};

std::vector<tAtrybutPola> Podpola(const opis::tFormularz& formularz);

/// Every number of every range, downwards where a range ends below its beginning.
QString SpakujZakresy(const std::vector<tZakres>& zakresy);
QString SpakujTeksty(const QStringList& linie);
QString SpakujTekstyPosortowane(QStringList linie);
/// The first line only.
QString SpakujWiersz(const QString& tekst);
QString SpakujRekordyPol(const std::vector<tRekordPola>& rekordy);
QString SpakujAtrybutyPol(const std::vector<tAtrybutPola>& atrybuty);
QString SpakujZalaczniki(const std::vector<tZalacznik>& zalaczniki);
