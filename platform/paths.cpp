/*
 * Matches a path to the names on disk in rising order of cost: as given, then its last part in an
 * existing folder, then part by part from the left.
 */
#include "platform/paths.h"

#include "platform/folder_entries.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace platform {
namespace {

/// `folder` is empty (the current one) or ends in "/".
QString FindEntry(const QString& folder, const QString& name) {
    if (name.isEmpty() || QFileInfo::exists(folder + name))
        return name;
    const QStringList entries = detail::FolderEntries(folder);
    const auto found = std::ranges::find_if(
        entries, [&](const QString& entry) { return entry.compare(name, Qt::CaseInsensitive) == 0; });
    return found == entries.end() ? name : *found;
}

} // namespace

QString FindPath(const QString& path) {
    if (QFileInfo::exists(path))
        return path;
    // Mostly only the file is missing, or has another letter case.
    const QFileInfo file(path);
    // A path without "/" is not plain: file.path() would be "." and turn "x.ini" into "./x.ini".
    const bool plain = path.contains('/') && !path.endsWith('/') && !path.contains('\\') && !path.contains("//");
    if (const QString folder = file.path() + '/'; plain && QFileInfo::exists(folder))
        return folder + FindEntry(folder, file.fileName());
    QString found;
    for (const QString& part : QString(path).replace('\\', '/').split('/'))
        found += FindEntry(found, part) + '/';
    // Each part added a "/", one too many: "a/" splits into "a" and "", which build "a//" and end
    // as "a/".
    found.chop(1);
    return found;
}

bool IsBareFileName(QStringView name) {
    // A null character counts too, as it would end the name early in system calls.
    const auto leadsElsewhere = [](QChar c) { return c == '/' || c == '\\' || c == ':' || c.isNull(); };
    return !name.isEmpty() && name != u"." && name != u".." && std::ranges::none_of(name, leadsElsewhere);
}

} // namespace platform
