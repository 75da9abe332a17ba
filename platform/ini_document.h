#pragma once

#include "platform/export.h"

#include <QHash>
#include <QMap>
#include <QStringList>

#include <map>
#include <optional>

namespace platform {

/// The largest INI file that is read: four times the largest word list that a dictionary takes in at once.
/// Settings, bases and sets are far smaller.
inline constexpr qint64 maxIniFileSize = 8 * 1024 * 1024;

/// The contents of an INI file. Names are blind to letter case, and no name or value can change the structure:
/// what would is stored as a mark and read back as it was.
class PLATFORM_API IniDocument {
public:
    /// The lines of a repeated section are joined. Lines before the first header form the section "".
    static IniDocument FromLines(const QStringList& lines);
    static IniDocument FromBytes(QByteArrayView bytes);

    /// Code page 1250 and CR LF; the sections in alphabetical order, each followed by an empty line.
    QByteArray ToBytes() const;

    bool IsEmpty() const { return sections_.isEmpty(); }
    /// In alphabetical order.
    QStringList SectionNames() const;
    bool HasSection(const QString& section) const;
    /// As stored, in the file's order.
    QStringList Lines(const QString& section) const;
    QStringList Keys(const QString& section) const;
    /// A line without "=" is its own key and value.
    std::optional<QString> Value(const QString& section, const QString& key) const;

    void SetValue(const QString& section, const QString& key, const QString& value);
    void RemoveKey(const QString& section, const QString& key);
    void RemoveSection(const QString& section);
    /// Leaves the section empty, under this spelling.
    void ClearSection(const QString& section);

private:
    struct Section {
        QString Header;
        QMap<qsizetype, QString> Lines;            ///< by numbers that keep their order when one is removed
        std::multimap<QString, qsizetype> Numbers; ///< of the lines, by their keys in folded case

        void Append(const QString& line);
        /// Of the first line with that key.
        std::optional<qsizetype> NumberOf(const QString& storedKey) const;
        void Remove(const QString& storedKey);
    };

    const Section* Find(const QString& section) const;
    Section& FindOrAdd(const QString& section);
    QList<const Section*> Sorted() const;

    QHash<QString, Section> sections_; ///< by the stored name in upper case
};

} // namespace platform
