#pragma once

#include <QString>

// Where the program keeps its files. Every folder ends in "/". A folder or file that exists is named in
// the letter case that it has on the disk.

inline constexpr int rokPodatkowy = 2000;

/// Every taxpayer number but that of the example shares one folder.
inline constexpr int podatnikDomyslny = 1;
inline constexpr int podatnikPrzykladowy = -1;

inline constexpr char plikProgramu[] = "VEXA2000";

void UstawKatalogProgramu(const QString& katalog);

QString KatalogProgramu();
QString KatalogDanych();
/// Holds the dictionaries.
QString KatalogDanychWspolnych();
/// Holds help and information pages.
QString KatalogHtml();
QString KatalogPodatnika(int podatnik);
QString KatalogRoku(int podatnik, int rok, bool utworz);

/// Appends the year's folder, such as "rok2000/"; two-digit years up to 90 count from 2000, later ones from 1900.
/// Answers whether the folder exists afterwards.
bool DolaczKatalogRoku(int rok, bool utworz, QString& katalog);

QString PlikDanychStalych(int podatnik);
QString PlikDrukarek();
QString PlikIniProgramu();
/// A bare name; the file lies in a year's folder.
QString NazwaPlikuZestawow();

/// The path of a file that a data file names. Empty unless the name is bare, so that no data file can make
/// the program load a library from elsewhere.
QString PlikWKataloguProgramu(const QString& nazwa);
