#pragma once

#include "formdoc/program/plik_aktualizacji.h"

#include <QString>

#include <functional>

class TIniFile;

inline constexpr char sekcjaUstawien[] = "ustawienia";

/// Reads or writes the keys of another part of the program, in the given section of the program's INI file.
using tProcUstawien = std::function<void(TIniFile& ini, const QString& sekcja)>;

/// Procedures are registered before the settings are read, and are forgotten by ZakonczDanegl.
void DodajProcOdczytuUstawien(tProcUstawien procedura);
void DodajProcZapisuUstawien(tProcUstawien procedura);
void ZwolnijProcUstawien();

/// Fills DaneGlobalne, calls the registered procedures and then takes in the pending update files.
/// Answers the values that earlier releases shipped and that those replaced.
QList<tZastapionaWartosc> WczytajUstawienia();

/// Does nothing unless the settings were read.
void ZapiszUstawienia();
