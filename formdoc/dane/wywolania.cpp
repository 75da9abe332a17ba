/*
 * Forwards a module's call to the object or function it carries and answers 0 when that pointer is
 * null. Each catch covers the whole body, since an exception leaving a noexcept function would end
 * the program.
 */
#include "formdoc/dane/wywolania.h"

#include "formdoc/dane/dane_formul.h"

std::intptr_t WywolajDostepDanych(tMetodaDostepu metoda, const tPytanieDostepu& pytanie) noexcept try {
    return metoda.Obiekt ? static_cast<tDaneFormul*>(metoda.Obiekt)->DostepDanych(pytanie) : 0;
} catch (...) {
    return 0;
}

std::intptr_t WywolajPolecenie(tMetodaPolecen metoda, quint16 dodatek, const QString& polecenie) noexcept try {
    return metoda.Kod ? metoda.Kod(metoda.Obiekt, dodatek, polecenie) : 0;
} catch (...) {
    return 0;
}
