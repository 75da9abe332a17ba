#pragma once

#include "contract/dostep_danych.h"
#include "contract/procedura_pola.h"

// The two ways in which a module calls back into the program. An exception ends here, and the answer is 0.

std::intptr_t WywolajDostepDanych(tMetodaDostepu metoda, const tPytanieDostepu& pytanie) noexcept;
std::intptr_t WywolajPolecenie(tMetodaPolecen metoda, quint16 dodatek, const QString& polecenie) noexcept;
