/*
 * Plays a program module for the scan: it answers each code with a number or with the address of a
 * static text, which stays valid after the call, and unknown codes with 0.
 */
#include "contract/modul_programu.h"
#include "contract/slowa.h"
#include "platform/export.h"

#include <QString>

VEXA_ENTRY std::intptr_t TRANSPARAM(tKodTransParam code, std::intptr_t, std::intptr_t) noexcept {
    static const QString name = "Kadry";
    static const QString text = "drugi";
    static const QString folder = "kadry.dan";
    switch (code) {
    case tKodTransParam::Nazwa: return ZAdresu(&name);
    case tKodTransParam::Tekst2: return ZAdresu(&text);
    case tKodTransParam::Rodzaj:
    case tKodTransParam::ZapisTransferu: return 1;
    case tKodTransParam::KatalogDanych: return ZAdresu(&folder);
    default: return 0;
    }
}
