#include "dialogs/pomoc/zrodlo_stron.h"

#include "arvlib/core/pokaz_blad.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <algorithm>

namespace {

bool ZostajeWKatalogu(QString nazwa) {
    return std::ranges::all_of(nazwa.replace('\\', '/').split('/'), platform::IsBareFileName);
}

std::optional<QByteArray> CzytajZKatalogu(const tZrodloStron& zrodlo, const QString& nazwa) {
    if (zrodlo.Katalog.isEmpty() || !ZostajeWKatalogu(nazwa))
        return std::nullopt;
    const platform::FileContents plik = platform::ReadFile(zrodlo.Katalog + nazwa);
    if (plik.Error != 0)
        return std::nullopt;
    return zrodlo.Filtrowane ? FiltrStrony(plik.Bytes) : plik.Bytes;
}

QString ZamiastStrony(const QString& nazwa, const QString& wyjasnienie) {
    return nazwa.endsWith(".HTM", Qt::CaseInsensitive)
               ? wyjasnienie.toHtmlEscaped()
               : "Pobranie pliku jest możliwe bezpośrednio ze strony internetowej.";
}

} // namespace

QString tZrodloStron::Strona(const QString& nazwa) const {
    if (const std::optional<QByteArray> plik = CzytajZKatalogu(*this, nazwa))
        return platform::FromCp1250(*plik);
    if (!Archiwum)
        return ZamiastStrony(nazwa, nazwa);
    try {
        return platform::FromCp1250(Archiwum->Czytaj(nazwa));
    } catch (const EBrakPliku& blad) {
        return ZamiastStrony(nazwa, blad.what());
    } catch (const EBladArchiwum& blad) {
        PokazBlad(blad.what());
        return {};
    }
}

QByteArray tZrodloStron::Obraz(const QString& nazwa) const {
    try {
        return Archiwum ? Archiwum->Czytaj(nazwa) : CzytajZKatalogu(*this, nazwa).value_or(QByteArray());
    } catch (const EBladArchiwum&) {
        return {};
    }
}
