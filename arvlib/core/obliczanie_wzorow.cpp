/*
 * Evaluates formulas through two functions looked up by name in a library that is loaded on first
 * need. Either call can start the load; when the functions cannot be found, ObliczWzor gives 0 and
 * BladWzoru names the file.
 */
#include "arvlib/core/obliczanie_wzorow.h"

#include "platform/library.h"
#include "wzory/wzory.h"

namespace {

constexpr char plikWzorow[] = "WZORY.DLL";

struct tWzoryProgramu {
    QString Katalog;
    std::function<bool()> Zgoda;
};

tWzoryProgramu& WzoryProgramu() {
    static tWzoryProgramu wzory;
    return wzory;
}

/// Beside the running program, in the program's folder, or beside the library that holds this code. Once loaded,
/// it stays for good.
const platform::Library& Wzory() {
    static platform::Library wzory;
    const tWzoryProgramu& program = WzoryProgramu();
    // Once loaded, the library is returned without asking Zgoda again; after a failed try the next
    // call starts over.
    if (wzory || (program.Zgoda && !program.Zgoda()))
        return wzory;
    wzory = platform::Library(plikWzorow);
    if (!wzory && !program.Katalog.isEmpty())
        wzory = platform::Library(program.Katalog + plikWzorow);
    if (!wzory)
        wzory = platform::Library(platform::FolderOfLibrary(&plikWzorow) + plikWzorow);
    return wzory;
}

} // namespace

// The file name is appended to katalog as it is, so katalog must end with a separator.
void UstawWzoryProgramu(const QString& katalog, std::function<bool()> zgoda) {
    WzoryProgramu() = {katalog, std::move(zgoda)};
}

Real ObliczWzor(const QString& wzor) {
    auto* oblicz = Wzory().Find<decltype(OBLICZWZOR3)>("ObliczWzor3");
    return oblicz ? oblicz(&wzor) : Real{0};
}

QString BladWzoru() {
    auto* tekstBledu = Wzory().Find<decltype(TEKSTBLEDU)>("TekstBledu");
    if (!tekstBledu)
        return QString("Brak pliku %1, który oblicza wzory. Zainstaluj program ponownie.").arg(plikWzorow);
    constexpr int rozmiarBufora = 128;
    QString blad;
    tekstBledu(&blad, rozmiarBufora);
    const QString znacznik = znacznikBlednegoZapisu;
    return blad.startsWith(znacznik) ? "Błędny zapis: " + blad.sliced(znacznik.size()) : blad;
}
