#pragma once

#include <QStringList>

/// The text before the first "=", or the whole line when it has none.
QString NazwaLinii(const QString& linia);
/// The text after the first "=", or nothing.
QString WartoscLinii(const QString& linia);

/// A list of name=value lines.
class tStringListEx : public QStringList {
public:
    using QStringList::QStringList;
    tStringListEx(QStringList linie) : QStringList(std::move(linie)) {}

    /// The first line with this name in any letter case, or -1. A line without "=" never matches.
    int IndexOfName(QStringView nazwa) const;
};
