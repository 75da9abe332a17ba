/*
 * The functions that the module exports to the program: one paints a page, one measures it and one
 * answers a query given by code. Each passes its work to WModule, which fetches the registered
 * form and turns a standard exception into a message and the answer 0.
 */
#include "contract/modul.h"
#include "modules/runtime/modul/parametry.h"
#include "platform/export.h"
#include "platform/message_box.h"

#include <exception>

VEXA_ENTRY tMalujSF MALUJSF;
VEXA_ENTRY tDajMinMaxSF DAJMINMAXSF;
VEXA_ENTRY tDajParamF DAJPARAMF;

namespace {

/// Lets no exception into the program. A module without a registered form answers 0 to everything.
template <class Praca>
std::invoke_result_t<Praca, tModul&> WModule(Praca praca) noexcept {
    try {
        // Fetched inside the try block, so an exception thrown while the form is being registered
        // is reported as well.
        if (tModul* const modul = Modul())
            return praca(*modul);
    } catch (const std::exception& wyjatek) {
        platform::ShowError(bladWModule + QString(wyjatek.what()));
    }
    return 0;
}

} // namespace

quint8 MALUJSF(tIdOkna okno, QPainter* painter, const QRectF& obcinanie, quint16 strona, platform::Handle dane, quint16,
               qint32& prawy, qint32& dolny, tFlagiDruku flagi, quint16, quint16 tag) noexcept {
    return WModule([&](tModul& modul) -> quint8 {
        // When the page is refused, prawy and dolny keep the caller's values.
        if (!painter || !modul.Strony.Jest(strona))
            return 0;
        tObszar zasieg;
        const quint8 przerwano = modul.Strony.Maluj({okno, painter, obcinanie, strona, dane, flagi, tag}, zasieg);
        prawy = zasieg.X2;
        dolny = zasieg.Y2;
        return przerwano;
    });
}

quint16 DAJMINMAXSF(quint16 strona, int& x1, int& y1, int& x2, int& y2) noexcept {
    return WModule([&](tModul& modul) -> quint16 {
        if (!modul.Strony.Jest(strona))
            return strona;
        const tObszar zasieg = modul.Strony.Zmierz(strona);
        std::tie(x1, y1, x2, y2) = std::tie(zasieg.X1, zasieg.Y1, zasieg.X2, zasieg.Y2);
        return 0;
    });
}

std::intptr_t DAJPARAMF(tKodModulu kod, std::intptr_t parametr) noexcept {
    return WModule([&](tModul& modul) { return Odpowiedz(modul, kod, parametr); });
}
