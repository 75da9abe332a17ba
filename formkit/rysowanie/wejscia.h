/*
 * Declares the drawing and browsing entries through function types, so that a signature is written
 * once in the contract and the definitions have to keep to it.
 */
#pragma once

#include "contract/rysowanie.h"
#include "platform/export.h"

// The drawing entries; contract/rysowanie.h says what they take.

VEXA_ENTRY tRysujObszary RYSUJOBSZARY_A;
VEXA_ENTRY tRysujKreski RYSUJKRESKI_A;
VEXA_ENTRY tRysujRectangle RYSUJRECTANGLE_A;
VEXA_ENTRY tRysujRysunki RYSUJRYSUNKI_A;
VEXA_ENTRY tRysujRamki RYSUJRAMKI_A;
VEXA_ENTRY tRysujTeksty RYSUJTEKSTY_A;
VEXA_ENTRY tRysujTekstyWPolach RYSUJTEKSTYWPOLACH_A;
VEXA_ENTRY tRysujTekstyWPolachEx RYSUJTEKSTYWPOLACHEX_A;
VEXA_ENTRY tPrzegladajTekstyDoPol PRZEGLADAJTEKSTYDOPOL_A;
VEXA_ENTRY tPrzegladajTypyPol PRZEGLADAJTYPYPOL_A;
