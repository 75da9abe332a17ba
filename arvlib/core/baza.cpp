#include "arvlib/core/baza.h"

#include "arvlib/core/klepsydra.h"
#include "arvlib/core/pliki_ini.h"
#include "arvlib/core/teksty.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QFileInfo>

namespace {

constexpr int dlugoscNazwy = 8;
constexpr int dlugoscRozszerzenia = 3;
/// A part's own table of contents, which means nothing in the base.
constexpr QStringView spisCzesci = u"spisPl";

/// The path without the extension.
QString Rdzen(const QString& katalog, const QString& nazwa) {
    const bool zamkniety = katalog.endsWith('/') || katalog.endsWith('\\');
    return katalog.chopped(zamkniety ? 1 : 0) + '/' + nazwa.left(dlugoscNazwy);
}

QStringList ZnajdzCzesci(const QString& rdzen) {
    QStringList czesci;
    for (;;) {
        const QString numer = UzupelnijZerami(QString::number(czesci.size() + 1), dlugoscRozszerzenia);
        const QString czesc = platform::FindPath(rdzen + '.' + numer);
        if (!QFileInfo::exists(czesc))
            return czesci;
        czesci << czesc;
    }
}

bool Dolacz(const QString& nazwaCzesci, TIniFile& baza) {
    // The part is about to be deleted, so no remembered copy may stand in for it.
    PlikiIni.Zapomnij(nazwaCzesci);
    const TIniFile czesc(nazwaCzesci);
    for (const QString& sekcja : czesc.ReadSections()) {
        if (sekcja != spisCzesci)
            baza.WriteSectionValues(sekcja, czesc.ReadSectionValues(sekcja));
    }
    return !czesc.BladOdczytu();
}

} // namespace

tBaza::tBaza(const QString& katalog, const QString& nazwa, const QString& rozszerzenie)
    : TIniFile(Rdzen(katalog, nazwa) + '.' + rozszerzenie.left(dlugoscRozszerzenia)) {
    DolaczCzesci(Rdzen(katalog, nazwa));
}

void tBaza::DolaczCzesci(const QString& rdzen) {
    const QStringList czesci = ZnajdzCzesci(rdzen);
    if (czesci.isEmpty() || Nieczytelny())
        return;
    const tKlepsydra klepsydra;
    for (const QString& czesc : czesci) {
        if (!Dolacz(czesc, *this))
            return;
    }
    if (!UpdateFile())
        return;
    // The first part goes first: if we are stopped here, no older part is merged again over a newer one.
    for (const QString& plik : czesci + QStringList{rdzen + ".i01"}) {
        platform::RemoveFile(plik);
        PlikiIni.Zapomnij(plik);
    }
}
