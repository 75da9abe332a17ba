#pragma once

#include "modules/runtime/definicja.h"
#include "modules/runtime/druk/stan_druku.h"
#include "modules/runtime/modul/obliczenia.h"
#include "modules/runtime/modul/strony.h"

#include <memory>

/// A registered form. It lives until its module is unloaded and serves every document of that form.
struct tModul {
    explicit tModul(tDefinicjaFormularza definicja);
    ~tModul();
    Q_DISABLE_COPY_MOVE(tModul)

    const tDefinicjaFormularza Definicja;
    tStronyModulu Strony;
    tObliczeniaModulu Obliczenia;

    const decltype(tStanDruku::KoloryFormularza) KoloryDomyslne;
    const QString KolejnoscObliczen; ///< packed once, as every run asks for it
    QString OstatniTekst;            ///< keeps an answered text until the next is answered
};

/// Why a definition was refused.
enum class tBladRejestracji { Brak = 0, PolozeniaStron = 1000, Arkusze = 1001, Strony = 1002 };

tBladRejestracji SprawdzDefinicje(const tDefinicjaFormularza& definicja);

/// Null, after a message, when the form's tables do not fit each other.
std::unique_ptr<tModul> RejestrujFormularz(tDefinicjaFormularza definicja);

/// This module's form, registered at the first call; null when it was refused.
tModul* Modul();
