/*
 * Offers small services to form modules: registering fonts, and creating, reading, writing and
 * closing INI files through plain pointers. Fonts and open INI files are held in static
 * containers, so whatever is not closed earlier is released when the statics are destroyed.
 */
#include "arvlib/core/ini_file.h"
#include "formkit/pola/wejscia.h"
#include "platform/paths.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QMap>

#include <memory>
#include <vector>

namespace {

/// The font files that were added, by upper-cased name. They go with the library.
struct tDodaneCzcionki {
    ~tDodaneCzcionki() {
        // Statics can outlive the application object, and the font database must not be used
        // without it.
        if (!qGuiApp)
            return;
        for (const int numer : std::as_const(Numery))
            QFontDatabase::removeApplicationFont(numer);
    }

    QMap<QString, int> Numery;
};

std::vector<std::unique_ptr<TIniFile>>& OtwartePliki() {
    static std::vector<std::unique_ptr<TIniFile>> pliki;
    return pliki;
}

} // namespace

int WERSJA() noexcept {
    return wersjaUslug;
}

void USUNPICTURES(tPamiecRysunkow* rysunki) noexcept {
    if (rysunki)
        rysunki->clear();
}

void DODAJCZCIONKE(const QString& plik) noexcept {
    static tDodaneCzcionki dodane;
    const QString nazwa = plik.toUpper();
    if (!qGuiApp || dodane.Numery.contains(nazwa))
        return;
    // A font that could not be added is not recorded, so a later call tries again.
    if (const int numer = QFontDatabase::addApplicationFont(platform::FindPath(plik)); numer >= 0)
        dodane.Numery.insert(nazwa, numer);
}

TIniFile* INICREATE(const QString& plik) noexcept {
    // The file comes first, so that at unloading the list goes before the INI library's own data.
    auto ini = std::make_unique<TIniFile>(plik);
    // The list owns the file and the caller only borrows it until INIDESTROY. Growth of the vector
    // moves the owning pointers, not the files, so earlier results stay valid.
    return OtwartePliki().emplace_back(std::move(ini)).get();
}

void INIDESTROY(TIniFile* ini) noexcept {
    // Erasing from the list already destroys the file. Only one that the list does not hold is
    // deleted directly, so the pointer must not be used after this call.
    if (ini && std::erase_if(OtwartePliki(), [&](const auto& otwarty) { return otwarty.get() == ini; }) == 0)
        delete ini;
}

QString INIREADSTRING(TIniFile* ini, const QString& sekcja, const QString& klucz, const QString& domyslna) noexcept {
    return ini ? ini->ReadString(sekcja, klucz, domyslna) : domyslna;
}

void INIWRITESTRING(TIniFile* ini, const QString& sekcja, const QString& klucz, const QString& wartosc) noexcept {
    if (ini)
        ini->WriteString(sekcja, klucz, wartosc);
}

void INIREADSECTIONVALUES(TIniFile* ini, const QString& sekcja, QString* bufor, int rozmiar) noexcept {
    if (!ini || !bufor)
        return;
    bufor->clear();
    for (const QString& linia : ini->ReadSectionValues(sekcja))
        *bufor += linia + "\r\n";
    // The limit counts characters, line ends included, and can cut the last line short.
    bufor->truncate(rozmiar);
}

void INIWRITESECTIONVALUES(TIniFile* ini, const QString& sekcja, const QString* linie) noexcept {
    // Turning "\r" into "\n" and skipping empty parts accepts either kind of line end; blank lines
    // are dropped.
    if (ini && linie)
        ini->WriteSectionValues(sekcja, QString(*linie).replace(u'\r', u'\n').split(u'\n', Qt::SkipEmptyParts));
}
