#pragma once

#include "contract/modul_programu.h"

#include <QStringList>

class TModulFormularza;
struct tRProg;
struct trNazw;

// The scan's questions to a loaded module. Where the module gives no text, the entry keeps the one it has.

/// Answers the lines of the module's aliases, which ZapiszAliasy keeps.
QStringList WypytajModulFormularza(const TModulFormularza& modul, bool nowy, trNazw& wpis);

/// Into the program's INI file, in place of those the module had.
void ZapiszAliasy(const trNazw& wpis, const QStringList& aliasy);

void WypytajModulProgramu(tTransParam* transParam, tRProg& wpis);
