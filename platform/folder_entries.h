#pragma once

#include <QStringList>

// Within the platform library only.
namespace platform::detail {

/// The names in a folder, which is empty for the current one or ends in "/"; a FileBatch lists each folder once.
QStringList FolderEntries(const QString& folder);

} // namespace platform::detail
