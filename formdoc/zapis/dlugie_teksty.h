#pragma once

#include <QString>

class TIniFile;

// A text of more than 240 characters is kept in a file in pieces: p12/0001, p12/0002 …

/// "p12" for "p12/0002", and for "p12" itself.
QString KluczCalegoTekstu(const QString& klucz);

QString WczytajDlugiTekst(const TIniFile& plik, const QString& sekcja, const QString& klucz);
/// The key must hold nothing yet. An empty text writes nothing.
void ZapiszDlugiTekst(TIniFile& plik, const QString& sekcja, const QString& klucz, const QString& tekst);
void UsunDlugiTekst(TIniFile& plik, const QString& sekcja, const QString& klucz);
