/*
 * Finds the content of help pages and pictures by name and turns failures into something that can
 * be shown. Strona tries the folder and then the archive, and answers with text for the viewer
 * even when the page is absent; Obraz answers with empty bytes.
 */
#include "dialogs/pomoc/zrodlo_stron.h"

#include "arvlib/core/blokady.h"
#include "arvlib/core/pokaz_blad.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <algorithm>

namespace {

// Backslashes separate parts too, so "a\b.gif" is checked as "a" and "b.gif", and one bad part
// rejects the whole name.
bool ZostajeWKatalogu(QString nazwa) {
    return std::ranges::all_of(nazwa.replace('\\', '/').split('/'), platform::IsBareFileName);
}

/// Of a file that is there but cannot be read, the error; else nothing when there is no file to read.
std::optional<platform::FileContents> CzytajZKatalogu(const tZrodloStron& zrodlo, const QString& nazwa) {
    if (zrodlo.Katalog.isEmpty() || !ZostajeWKatalogu(nazwa))
        return std::nullopt;
    platform::FileContents plik = platform::ReadFile(zrodlo.Katalog + nazwa, maxRozmiarPlikuPomocy);
    if (plik.Error == 0 && zrodlo.Filtrowane)
        plik.Bytes = FiltrStrony(plik.Bytes);
    // Only these two errors are handed back, for Strona to describe. Any other one counts as no
    // file, and the search goes on to the archive.
    const bool odrzucony = platform::IsNotAFile(plik.Error) || platform::IsTooLarge(plik.Error);
    return plik.Error == 0 || odrzucony ? std::optional(plik) : std::nullopt;
}

QString ZamiastStrony(const QString& nazwa, const QString& wyjasnienie) {
    // The explanation may contain characters such as "<" and is shown as HTML, hence the escaping.
    return nazwa.endsWith(".HTM", Qt::CaseInsensitive)
               ? wyjasnienie.toHtmlEscaped()
               : "Pobranie pliku jest możliwe bezpośrednio ze strony internetowej.";
}

} // namespace

QString tZrodloStron::Strona(const QString& nazwa) const {
    if (const std::optional<platform::FileContents> plik = CzytajZKatalogu(*this, nazwa)) {
        return plik->Error == 0 ? platform::FromCp1250(plik->Bytes)
                                : OpisBleduOdczytu(Katalog + nazwa, plik->Error).toHtmlEscaped();
    }
    if (!Archiwum)
        return ZamiastStrony(nazwa, nazwa);
    try {
        return platform::FromCp1250(Archiwum->Czytaj(nazwa));
    } catch (const EBrakPliku& blad) {
        // A file that the archive lacks is explained on the page itself, while a failure of the
        // archive gets a message and leaves the page empty.
        return ZamiastStrony(nazwa, blad.what());
    } catch (const EBladArchiwum& blad) {
        PokazBlad(blad.what());
        return {};
    }
}

QByteArray tZrodloStron::Obraz(const QString& nazwa) const {
    // Errors are swallowed here, since a page may ask for many pictures and each would otherwise
    // bring its own message.
    try {
        return Archiwum ? Archiwum->Czytaj(nazwa)
                        : CzytajZKatalogu(*this, nazwa).value_or(platform::FileContents()).Bytes;
    } catch (const EBladArchiwum&) {
        return {};
    }
}
