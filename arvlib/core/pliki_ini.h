#pragma once

#include "arvlib/core/lista_ini.h"

#include <map>
#include <memory>
#include <vector>

/// The INI files in memory: the open ones and a few that were closed lately.
class tPlikiIni {
public:
    tPlikiIni() = default;
    /// The last chance for changes; no message can be shown any more.
    ~tPlikiIni();
    Q_DISABLE_COPY_MOVE(tPlikiIni)

    /// With `linie`, the file is made of them instead of being read.
    tListaIni& Otworz(const QString& nazwa, TrybyIni tryb, const QStringList* linie = nullptr);
    void Zamknij(tListaIni& lista);

    /// Writes a file back now; one that is not in memory has nothing to write.
    bool Zapisz(const QString& nazwa);
    bool ZapiszWszystkie();
    /// Drops the oldest closed files until `zostaw` are left. One with unsaved changes is never dropped.
    void ZapomnijZamkniete(std::size_t zostaw);
    /// Drops a closed file, even with unsaved changes.
    void Zapomnij(const QString& nazwa);

private:
    std::shared_ptr<tListaIni> Znajdz(const QString& nazwa) const;
    void Usun(const tListaIni* lista);

    std::map<QString, std::shared_ptr<tListaIni>> pliki_; ///< by the path in upper case
    std::vector<tListaIni*> zamkniete_;                   ///< oldest first
};

/// The program and each library that uses this code have one of their own; they meet only on the disk.
extern tPlikiIni PlikiIni;
