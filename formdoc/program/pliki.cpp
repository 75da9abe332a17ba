/*
 * Finds, copies, moves and deletes files for the rest of the start-up code. The public functions
 * resolve their paths through platform::FindPath, directly or through one another, and the helpers
 * in the unnamed namespace work on paths already resolved. A failure comes back as false, with no
 * message shown.
 */
#include "formdoc/program/pliki.h"

#include "arvlib/core/archiwum_hta.h"
#include "formdoc/program/katalogi.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>

#include <filesystem>

namespace {

bool Przenies(const QString& zrodlo, const QString& cel) {
    std::error_code blad;
    // The error_code overload reports a failure without throwing, and rename replaces a target
    // file that already exists.
    std::filesystem::rename(QFileInfo(zrodlo).filesystemFilePath(), QFileInfo(cel).filesystemFilePath(), blad);
    return !blad;
}

bool Kopiuj(const QString& zrodlo, const QString& cel) {
    const platform::FileContents tresc = platform::ReadFile(zrodlo, maxRozmiarPlikuPomocy);
    // An unreadable source ends the copy before the target is touched.
    if (tresc.Error != 0)
        return false;
    // The help files are copied at every start, and comparing them is much quicker than writing them durably.
    const platform::FileContents kopia = platform::ReadFile(cel, maxRozmiarPlikuPomocy);
    return (kopia.Error == 0 && kopia.Bytes == tresc.Bytes) || platform::ReplaceFile(cel, tresc.Bytes) == 0;
}

void UsunKopieAktualizacji(const QFileInfo& archiwum, const QString& katalog) {
    constexpr int najdluzszaNazwa = 12;
    // F_PIT36.HTA has 11 characters, so F_PIT36_.HTA is deleted; a name of 12 or more leaves its
    // counterpart alone.
    if (archiwum.suffix().toUpper() == "HTA" && archiwum.fileName().size() < najdluzszaNazwa)
        UsunPlik(katalog + archiwum.completeBaseName() + "_.HTA");
}

} // namespace

bool KatalogIstnieje(const QString& sciezka) {
    return !sciezka.isEmpty() && QFileInfo(platform::FindPath(sciezka)).isDir();
}

bool UtworzKatalogi(const QString& sciezka) {
    return !sciezka.isEmpty() && platform::MakeFolders(platform::FindPath(sciezka)) == 0;
}

QFileInfoList ListaPlikow(const QString& katalog, const QString& maska) {
    const QDir folder(platform::FindPath(katalog));
    QFileInfoList pliki;
    for (const QString& nazwa : platform::FilesIn(folder.path() + '/', maska))
        pliki << QFileInfo(folder.filePath(nazwa));
    return pliki;
}

bool KopiujPlik(const QString& zrodlo, const QString& cel, bool kopiuj) {
    const QString skad = platform::FindPath(zrodlo);
    const QString dokad = platform::FindPath(cel);
    // Both names lead to one file, so there is nothing to copy or move, and that counts as
    // success.
    if (skad == dokad)
        return true;
    return kopiuj ? Kopiuj(skad, dokad) : Przenies(skad, dokad);
}

void KopiujPlikiDoKatalogu(const QString& maska, const QString& katalog, bool kopiuj) {
    for (const QFileInfo& plik : ListaPlikow(KatalogProgramu(), maska)) {
        // The names are joined as they are, so `katalog` must end with a separator. The update
        // copy goes only after a successful copy.
        if (KopiujPlik(plik.filePath(), katalog + plik.fileName(), kopiuj))
            UsunKopieAktualizacji(plik, katalog);
    }
}

bool UsunPlik(const QString& sciezka) {
    QFile plik(platform::FindPath(sciezka));
    return !plik.exists() || plik.remove();
}
