/*
 * Opens fixed help pages by passing their file names to the help functions; only PokazOdAutora
 * chooses between a modal window and the shared one.
 */
#include "dialogs/strony_informacyjne.h"

#include "dialogs/pomoc/pomoc.h"

void PokazAdresy() {
    PokazPomocModalnie("OFERTA.HTA", "FIRMA.HTM");
}

void PokazWarunki() {
    PokazPomocModalnie({}, "LIC.HTM");
}

void PokazList(const QString& strona) {
    if (!strona.isEmpty())
        PokazPomocModalnie({}, strona, {}, "List do przesyłki");
}

void PokazOdAutora(bool zMenu) {
    const QString strona = "ODA_VEXA.HTM";
    if (zMenu)
        PokazPomocModalnie({}, strona, {}, "Od autora");
    else
        PokazPomoc({}, strona);
}
