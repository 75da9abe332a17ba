#pragma once

#include "contract/modul_programu.h"

class TModulFormularza;
struct tRProg;
struct trNazw;

// The scan's questions to a loaded module. Where the module gives no text, the entry keeps the one it has.

/// Also writes the module's aliases into the program's INI file.
void WypytajModulFormularza(const TModulFormularza& modul, bool nowy, trNazw& wpis);

void WypytajModulProgramu(tTransParam* transParam, tRProg& wpis);
