/*
 * Loads two libraries, each once at its first request, and keeps them for later calls.
 */
#include "modules/runtime/dostep/uslugi.h"

#include "contract/wejscia_pol.h"
#include "platform/message_box.h"

namespace {

constexpr int najstarszaUzytecznaWersja = 22;

platform::Library Zaladuj(const QString& plik) {
    platform::Library biblioteka(plik);
    // The address of a constant of this module leads to the module's own folder, the second place
    // searched.
    if (biblioteka.Error() == platform::LoadError::FileNotFound)
        return platform::Library(platform::FolderOfLibrary(&najstarszaUzytecznaWersja) + plik);
    return biblioteka;
}

platform::Library PoSprawdzeniuWersji(platform::Library uslugi) {
    tWersja* const wersja = uslugi.Find<tWersja>("Wersja");
    if (!wersja)
        return {};
    // A version below wersjaUslug is reported but still used, unless it is also below 22: then the
    // caller gets an empty Library.
    if (wersja() < wersjaUslug)
        platform::ShowError("Moduł wymaga nowszej wersji programu !", "UWAGA");
    return wersja() < najstarszaUzytecznaWersja ? platform::Library() : std::move(uslugi);
}

} // namespace

const platform::Library& ZaladujUslugiFormularzy() {
    static const platform::Library uslugi = PoSprawdzeniuWersji(Zaladuj("FORMKIT4.DLL"));
    return uslugi;
}

const platform::Library& ZaladujCALCDED1() {
    static const platform::Library kalkulator = Zaladuj("CALCDED1.DLL");
    return kalkulator;
}
