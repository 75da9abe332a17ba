#pragma once

#include "arvlib/core/string_list_ex.h"

#include <QFlags>
#include <QString>

#include <optional>
#include <vector>

// What the program knows of its modules without loading them. The scan at start fills it, and the
// program's INI file keeps it between starts.

enum class tFlagaModulu : quint8 {
    BrakPliku = 0x1,
    Wyrozniony = 0x2, ///< the module asked for this mark when it was first registered
    MaAliasy = 0x4,
};
using tFlagiModulu = QFlags<tFlagaModulu>;
Q_DECLARE_OPERATORS_FOR_FLAGS(tFlagiModulu)

/// A form module.
struct trNazw {
    QString Nazwa;      ///< "F_PIT36"
    QString Skrot;      ///< "PIT36"
    QString Plik;       ///< "F_PIT36.F_I"
    QString PelnaNazwa; ///< "PIT-36(1)(XI/2000/TZ)"
    QString Opis;
    QString Urzad;
    QString MiejsceWDrzewie;
    qint16 Wersja = 0;
    tFlagiModulu Flagi;
    qint32 CzasPliku = 0; ///< the file's packed date and time when the module was last asked
};

/// A program module: a library that exports TransParam.
struct tRProg {
    quint8 Rodzaj = 0;
    QString Nazwa;
    QString Tekst1;
    QString Plik;
    QString Tekst2;
    QString Tekst3;
    tFlagiModulu Flagi;
    QString KatalogDanych;
    qint32 CzasPliku = 0;
};

struct tRejestrModulow {
    std::vector<trNazw> ModulyFormularzy;
    std::vector<tRProg> ModulyProgramow;
    tStringListEx ModulySprawdzone;
    /// Lines file=time of the files that are no module, or that could not be loaded, when they were last asked.
    tStringListEx PominietePliki;
    /// Lines file=key~verdict~size~time: the key of the bytes that a probe was given, 1 when they passed and 0
    /// when not, and the file's size and time of change in milliseconds then.
    tStringListEx Tresci;
    /// Unknown until the program's libraries are read whole.
    std::optional<bool> BibliotekiZdrowe;
    /// The damaged libraries that this start has named.
    QStringList NazwaneBiblioteki;
};

tRejestrModulow& RejestrModulow();

void WczytajRejestrModulow();
void ZapiszRejestrModulow();
void ZwolnijRejestrModulow();
/// Only the probes' verdicts, which a document's opening may add to, and at once to the disk.
void ZapiszTresciModulow();

/// The section of the program's INI file that describes the annexes of a module.
QString SekcjaAliasow(const QString& modul);

/// A long title as the registry keeps it.
QString SkrocOpisModulu(const QString& opis);

enum class tTekstModulu { Skrot = 1, Plik, PelnaNazwa, Opis };

/// The module's name matches in any letter case. An unknown module has empty texts.
QString TekstModulu(const QString& modul, tTekstModulu tekst);
QString NazwaFormularzaModulu(const QString& modul);
/// Always a bare file name, or empty.
QString NazwaZbioruDLLModulu(const QString& modul);
QString PelnaNazwaModulu(const QString& modul);
/// The full name without its edition, such as "PIT-36".
QString TypFormularzaModulu(const QString& modul);
