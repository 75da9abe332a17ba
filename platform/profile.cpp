/*
 * Each read parses the whole file for one value; each write parses it, sets one line and replaces
 * the file, so the other settings pass through IniDocument as well.
 */
#include "platform/profile.h"

#include "platform/files.h"
#include "platform/ini_document.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

QString ProfilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/vexa2000/WIN.INI";
}

QString ReadProfile(const QString& section, const QString& key, const QString& fallback) {
    return IniDocument::FromBytes(ReadFile(ProfilePath(), maxIniFileSize).Bytes).Value(section, key).value_or(fallback);
}

bool WriteProfile(const QString& section, const QString& key, const QString& value) {
    const QString path = ProfilePath();
    const FileContents contents = ReadFile(path, maxIniFileSize);
    // A missing file counts as empty and is created below. Any other error must stop here, or the
    // replacement would wipe out settings that could not be read.
    if (contents.Error != 0 && !IsMissing(contents.Error))
        return false;
    IniDocument document = IniDocument::FromBytes(contents.Bytes);
    document.SetValue(section, key, value);
    return QDir().mkpath(QFileInfo(path).path()) && ReplaceFile(path, document.ToBytes()) == 0;
}

Separators ProfileSeparators() {
    const auto read = [](const QString& key, QChar fallback) {
        const QString value = ReadProfile("Intl", key);
        // Just the first character counts, so ".," gives ".".
        return value.isEmpty() ? fallback : value.front();
    };
    const Separators polish;
    return {read("sDecimal", polish.Decimal), read("sThousand", polish.Thousands)};
}

} // namespace platform
