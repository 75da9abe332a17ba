#pragma once

#include "modules/runtime/modul/modul_formularza.h"

#include <cstdint>

/// Answers a question of DajParamF. This is the one place in a module where parameters are unpacked and answers packed.
std::intptr_t Odpowiedz(tModul& modul, tKodModulu kod, std::intptr_t parametr);
