#pragma once

#include "arvlib/core/archiwum_hta.h"

#include <QByteArray>
#include <QString>

#include <optional>

/// Where a viewer's pages and pictures come from: a folder and, behind it, an archive. No name leads out of them.
struct tZrodloStron {
    /// Ends in "/".
    QString Katalog;
    std::optional<tHTA> Archiwum;
    /// The folder's files are stored through FiltrStrony.
    bool Filtrowane = false;

    /// The page's HTML; for a page that is missing, one that says so.
    QString Strona(const QString& nazwa) const;
    /// Empty when there is none.
    QByteArray Obraz(const QString& nazwa) const;
};
