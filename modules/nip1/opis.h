/*
 * Declares the function that builds the description of the NIP-1 form.
 */
#pragma once

#include "modules/runtime/opis/opis.h"

opis::tFormularz OpisNip1();
