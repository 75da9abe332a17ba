#pragma once

#include "platform/export.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

// Whole files, read and replaced so that neither a failure nor a crash ever leaves half of one.
// Paths are found in any letter case. Errors are the system's numbers (errno); 0 is success.
namespace platform {

struct FileContents {
    QByteArray Bytes;
    int Error = 0;
};

/// Only a regular file of at most `limit` bytes is read; anything else is left unread, with the error that
/// IsNotAFile or IsTooLarge tells.
PLATFORM_API FileContents ReadFile(const QString& path, qint64 limit);

/// Writes the bytes to the file's name with the extension ".tmp", syncs that, renames it over the file and syncs
/// the folder (within a FileBatch, FileBatch::Finish does that). Whatever happens, the file holds its old contents or
/// the new ones; on success they are on the disk. What is there and is no regular file, such as a folder, a device or
/// a pipe, is never replaced.
[[nodiscard]] PLATFORM_API int ReplaceFile(const QString& path, QByteArrayView bytes);

PLATFORM_API int RemoveFile(const QString& path);

/// The names of the files in a folder, links to files too, that match `mask`: "*" stands for any run of characters,
/// "?" for any one, and letter case does not count. In the order of their names, letter case not counting. A folder
/// that cannot be read has none.
PLATFORM_API QStringList FilesIn(const QString& folder, QStringView mask);

/// Makes the folder and those above it that are missing; 0 also when it is there already.
PLATFORM_API int MakeFolders(const QString& path);

/// Another process holds a lock (flock) on the file: the only error that waiting can cure.
PLATFORM_API bool IsLocked(int error);
PLATFORM_API bool IsMissing(int error);
/// A folder, a device or a pipe where a file was to be.
PLATFORM_API bool IsNotAFile(int error);
PLATFORM_API bool IsTooLarge(int error);

/// The file operations of one job, such as a save of many files. While one lives, FindPath lists each folder at most
/// once, and ReplaceFile leaves the syncing of its folder to Finish, which syncs each folder once. Batches do not
/// nest: an inner one joins the outer.
class PLATFORM_API FileBatch {
public:
    FileBatch();
    /// Finishes what Finish has not, without a word about errors.
    ~FileBatch();
    Q_DISABLE_COPY_MOVE(FileBatch)

    /// Syncs the folders of the files replaced so far. Answers the first error; `folder` receives where it was.
    int Finish(QString* folder = nullptr);

private:
    bool outer_;
};

/// Changes whenever the file does; all zero for a file that is not there.
struct FileStamp {
    qint64 Modified = 0;
    qint64 Size = 0;
    quint64 Inode = 0;

    bool operator==(const FileStamp&) const = default;
};

PLATFORM_API FileStamp StampOfFile(const QString& path);

/// The operations of the functions above; those of ReplaceFile in their order. List is FindPath's listing of a
/// folder, in which it looks for a name in another letter case.
enum class FileStep { Open, Read, LockOld, CreateTemporary, Write, Sync, Rename, SyncFolder, Remove, List };

/// Runs before each operation, with the path of the file being read, replaced or removed, or of the folder being
/// listed; a folder synced by FileBatch::Finish comes with the last file replaced there. An answer other than 0
/// becomes the operation's error. Tests use this through tests/support/file_faults.h.
using FileStepHook = std::function<int(FileStep step, const QString& path)>;

/// Returns the previous hook.
PLATFORM_API FileStepHook SetFileStepHook(FileStepHook hook);

} // namespace platform
