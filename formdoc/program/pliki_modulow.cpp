/*
 * Keeps the two names that a module file can have, X.F_I and X_.DLL, in step with each other and
 * with the help file. The listing pairs them up and drops superseded updates, and the installing
 * step renames an update for good. Both rest on RdzenNazwy, which yields the common X.
 */
#include "formdoc/program/pliki_modulow.h"

#include "formdoc/program/katalogi.h"
#include "formdoc/program/pliki.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

constexpr QLatin1StringView koncowkaModulu(".F_I");
constexpr QLatin1StringView koncowkaAktualizacji("_.DLL");

// Cuts by length alone: F_PIT36_.DLL loses 5 characters and F_PIT36.F_I loses 4, both leaving
// F_PIT36. A name with neither ending would lose its last 4 characters too.
QString RdzenNazwy(const QString& nazwa) {
    return nazwa.left(nazwa.size() - (JestPlikiemAktualizacji(nazwa) ? koncowkaAktualizacji : koncowkaModulu).size());
}

QString PomocAktualizacji(const QString& nazwa) {
    return KatalogHtml() + RdzenNazwy(nazwa) + "_.HTA";
}

/// From the highest bit: 7 for the years since 1980, 4 month, 5 day, 5 hour, 6 minute, 5 for half the seconds.
qint32 SpakujCzas(const QDateTime& chwila) {
    const QDate dzien = chwila.date();
    const QTime czas = chwila.time();
    // 5 November 2000, 10:30:31 gives 20, 11, 5, 10, 30 and 15, packed as 694506447.
    return (dzien.year() - 1980) << 25 | dzien.month() << 21 | dzien.day() << 16 | czas.hour() << 11 |
           czas.minute() << 5 | czas.second() / 2;
}

tPlikModulu OpiszPlik(const QFileInfo& plik) {
    return {plik.fileName(), SpakujCzas(plik.lastModified())};
}

} // namespace

std::vector<tPlikModulu> ListaPlikowModulow() {
    std::vector<tPlikModulu> pliki;
    for (const QFileInfo& plik : ListaPlikow(KatalogProgramu(), '*' + QString(koncowkaModulu)))
        pliki.push_back(OpiszPlik(plik));

    for (const QFileInfo& plik : ListaPlikow(KatalogProgramu(), '*' + QString(koncowkaAktualizacji))) {
        // The finished module wins over its update, and the update's help must go along with it.
        if (QFileInfo(PlikWKataloguProgramu(DrugaNazwaPlikuModulu(plik.fileName()))).isFile()) {
            UsunPlik(plik.filePath());
            UsunPlik(PomocAktualizacji(plik.fileName()));
        } else {
            pliki.push_back(OpiszPlik(plik));
        }
    }
    return pliki;
}

bool JestPlikiemAktualizacji(const QString& nazwa) {
    return nazwa.endsWith(koncowkaAktualizacji, Qt::CaseInsensitive);
}

QString DrugaNazwaPlikuModulu(const QString& nazwa) {
    return RdzenNazwy(nazwa) + (JestPlikiemAktualizacji(nazwa) ? koncowkaModulu : koncowkaAktualizacji);
}

QString ZainstalujAktualizacje(const QString& nazwa) {
    QString modul = DrugaNazwaPlikuModulu(nazwa);
    KopiujPlik(PlikWKataloguProgramu(nazwa), PlikWKataloguProgramu(modul), false);
    // With F_PIT36_.DLL, the help F_PIT36_.HTA becomes F_PIT36.HTA.
    KopiujPlik(PomocAktualizacji(nazwa), KatalogHtml() + RdzenNazwy(nazwa) + ".HTA", false);
    return modul;
}
