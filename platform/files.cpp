#include "platform/files.h"

#include "platform/folder_entries.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <map>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr mode_t newFileMode = 0666;
constexpr int notAFile = ENODEV;
constexpr int tooLarge = EFBIG;
constexpr qint64 nanosecondsPerSecond = 1'000'000'000;

// Never destroyed: files are still written while the program's other globals go away.
FileStepHook& stepHook = *new FileStepHook;

/// What the FileBatch that lives remembers; by the clean absolute paths of folders.
struct Batch {
    std::map<QString, QStringList> Listings;
    std::map<QString, QString> FoldersToSync; ///< each with the last file replaced there
};
Batch* batch = nullptr;

QString FolderKey(const QString& folder) {
    return QDir::cleanPath(QFileInfo(folder.isEmpty() ? QString(".") : folder).absoluteFilePath());
}

/// Keeps a listing of the batch true to what this library itself adds to a folder or removes.
void NoteEntry(const QString& path, bool present) {
    if (!batch)
        return;
    const QFileInfo entry(path);
    const auto listing = batch->Listings.find(FolderKey(entry.path()));
    if (listing == batch->Listings.end())
        return;
    QStringList& names = listing->second;
    names.removeAll(entry.fileName());
    if (present)
        names << entry.fileName();
}

int ErrorOf(ssize_t result) {
    return result < 0 ? errno : 0;
}

/// Runs one operation, which answers its error, unless the hook fails it first.
template <class Operation>
int Run(FileStep step, const QString& path, Operation operation) {
    const int injected = stepHook ? stepHook(step, path) : 0;
    return injected != 0 ? injected : operation();
}

/// An open file with a lock on it.
class Descriptor {
public:
    Descriptor() = default;
    ~Descriptor() {
        if (IsOpen())
            close(number_);
    }
    Q_DISABLE_COPY_MOVE(Descriptor)

    int Open(const QString& path, int flags) {
        number_ = open(QFile::encodeName(path).constData(), flags | O_CLOEXEC | O_NONBLOCK, newFileMode);
        return ErrorOf(number_);
    }

    /// A file system that has no locks is no obstacle.
    int OpenLocked(const QString& path, int flags, int lock) {
        if (const int error = Open(path, flags))
            return error;
        return IsLocked(ErrorOf(flock(number_, lock | LOCK_NB))) ? EWOULDBLOCK : 0;
    }

    bool IsOpen() const { return number_ >= 0; }

    struct stat Status() const {
        struct stat status {};
        fstat(number_, &status);
        return status;
    }

    /// Also when the file grows while it is read.
    int ReadAll(QByteArray& bytes, qint64 limit) const {
        if (!S_ISREG(Status().st_mode))
            return notAFile;
        if (Status().st_size > limit)
            return tooLarge;
        std::array<char, 1 << 16> buffer;
        for (;;) {
            const ssize_t count = read(number_, buffer.data(), buffer.size());
            if (count > 0)
                bytes.append(buffer.data(), count);
            else if (count == 0 || errno != EINTR)
                return ErrorOf(count);
            if (bytes.size() > limit)
                return tooLarge;
        }
    }

    int Overwrite(QByteArrayView bytes) const {
        if (const int error = ErrorOf(ftruncate(number_, 0)))
            return error;
        while (!bytes.isEmpty()) {
            const ssize_t count = write(number_, bytes.data(), bytes.size());
            if (count >= 0)
                bytes = bytes.sliced(count);
            else if (errno != EINTR)
                return errno;
        }
        return 0;
    }

    /// Some file systems have no permissions; the contents matter more.
    void TakePermissionsOf(const Descriptor& other) const { fchmod(number_, other.Status().st_mode & ACCESSPERMS); }

    int Sync() const { return ErrorOf(fsync(number_)); }

private:
    int number_ = -1;
};

/// A link is followed, so that replacing the file does not replace the link.
QString RealPath(const QString& path) {
    const QFileInfo file(FindPath(path));
    return file.isSymLink() && file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
}

QString TemporaryPath(const QString& path) {
    const QFileInfo file(path);
    const bool clashes = file.suffix().compare("tmp", Qt::CaseInsensitive) == 0;
    return file.path() + '/' + (clashes ? file.fileName() : file.completeBaseName()) + ".tmp";
}

int CreateTemporary(Descriptor& temporary, const QString& path) {
    if (const int error = temporary.OpenLocked(path, O_WRONLY | O_CREAT | O_NOFOLLOW, LOCK_EX))
        return error;
    // Between our open and our lock another writer may have renamed this very file into place.
    return temporary.Status().st_ino == StampOfFile(path).Inode ? 0 : EWOULDBLOCK;
}

int FillAndRename(const Descriptor& temporary, const QString& from, const QString& to, QByteArrayView bytes) {
    if (const int error = Run(FileStep::Write, to, [&] { return temporary.Overwrite(bytes); }))
        return error;
    if (const int error = Run(FileStep::Sync, to, [&] { return temporary.Sync(); }))
        return error;
    return Run(FileStep::Rename, to,
               [&] { return ErrorOf(rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData())); });
}

int SyncFolder(const QString& path) {
    Descriptor folder;
    if (const int error = folder.Open(path, O_RDONLY | O_DIRECTORY))
        return error;
    const int error = folder.Sync();
    return error == EINVAL ? 0 : error; // a file system that cannot sync folders
}

int Unlink(const QString& path) {
    return ErrorOf(unlink(QFile::encodeName(path).constData()));
}

/// notAFile for what is there and is no regular file, seen through links.
int ErrorOfKind(const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return errno;
    return S_ISREG(status.st_mode) ? 0 : notAFile;
}

} // namespace

FileContents ReadFile(const QString& path, qint64 limit) {
    const QString found = FindPath(path);
    Descriptor file;
    // Opening some devices already does something.
    const auto open = [&] {
        const int error = ErrorOfKind(found);
        return error != 0 ? error : file.OpenLocked(found, O_RDONLY, LOCK_SH);
    };
    if (const int error = Run(FileStep::Open, found, open))
        return {.Error = error};
    QByteArray bytes;
    if (const int error = Run(FileStep::Read, found, [&] { return file.ReadAll(bytes, limit); }))
        return {.Error = error};
    return {bytes};
}

int ReplaceFile(const QString& path, QByteArrayView bytes) {
    const QString target = RealPath(path);
    const QString temporaryPath = TemporaryPath(target);
    if (const int error = ErrorOfKind(target); error != 0 && !IsMissing(error))
        return error;

    // Opened for writing because a rename alone would replace even a write-protected file.
    Descriptor old;
    const int oldError = Run(FileStep::LockOld, target, [&] { return old.OpenLocked(target, O_WRONLY, LOCK_EX); });
    if (oldError != 0 && !IsMissing(oldError))
        return oldError;

    Descriptor temporary;
    if (const int error =
            Run(FileStep::CreateTemporary, target, [&] { return CreateTemporary(temporary, temporaryPath); }))
        return error;
    if (old.IsOpen())
        temporary.TakePermissionsOf(old);
    if (const int error = FillAndRename(temporary, temporaryPath, target, bytes)) {
        Unlink(temporaryPath);
        return error;
    }
    NoteEntry(target, true);
    const QString folder = QFileInfo(target).path();
    if (batch) {
        batch->FoldersToSync[folder] = target;
        return 0;
    }
    return Run(FileStep::SyncFolder, target, [&] { return SyncFolder(folder); });
}

int RemoveFile(const QString& path) {
    const QString found = FindPath(path);
    return Run(FileStep::Remove, found, [&] {
        Descriptor file;
        if (IsLocked(file.OpenLocked(found, O_RDONLY, LOCK_EX)))
            return EWOULDBLOCK;
        const int error = Unlink(found);
        if (error == 0)
            NoteEntry(found, false);
        return error;
    });
}

int MakeFolders(const QString& path) {
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(path).toStdString(), error);
    if (!error)
        for (QString folder = QDir::cleanPath(path); folder != QFileInfo(folder).path();
             folder = QFileInfo(folder).path())
            NoteEntry(folder, true);
    return error.value();
}

FileBatch::FileBatch() : outer_(batch == nullptr) {
    if (outer_)
        batch = new Batch;
}

FileBatch::~FileBatch() {
    if (!outer_)
        return;
    Finish();
    delete std::exchange(batch, nullptr);
}

int FileBatch::Finish(QString* folder) {
    if (!outer_)
        return 0;
    int first = 0;
    for (const auto& [path, file] : std::exchange(batch->FoldersToSync, {})) {
        const int error = Run(FileStep::SyncFolder, file, [&] { return SyncFolder(path); });
        if (error != 0 && first == 0) {
            first = error;
            if (folder)
                *folder = path;
        }
    }
    return first;
}

namespace {

/// Straight from the system, "." and ".." too, with whether each is a file: a folder lister that looks at each entry
/// costs many times more. A folder that cannot be read lists nothing.
template <class Take>
void ListFolder(const QString& folder, Take take) {
    const QByteArray name = QFile::encodeName(folder.isEmpty() ? "." : folder);
    DIR* const directory = opendir(name.constData());
    if (!directory)
        return;
    while (const dirent* const entry = readdir(directory)) {
        const auto isFile = [&] {
            if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
                return entry->d_type == DT_REG;
            struct stat status {};
            return fstatat(dirfd(directory), entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
        };
        take(QFile::decodeName(entry->d_name), isFile);
    }
    closedir(directory);
}

bool Matches(QStringView name, QStringView mask) {
    // The last star and where the name stood when it was met: a mismatch after it lets the star take one more.
    qsizetype star = -1;
    qsizetype afterStar = 0;
    qsizetype n = 0;
    qsizetype m = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == u'*') {
            star = m++;
            afterStar = n;
        } else if (m < mask.size() && (mask[m] == u'?' || mask[m].toCaseFolded() == name[n].toCaseFolded())) {
            ++m;
            ++n;
        } else if (star >= 0) {
            m = star + 1;
            n = ++afterStar;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == u'*')
        ++m;
    return m == mask.size();
}

} // namespace

QStringList FilesIn(const QString& folder, QStringView mask) {
    QStringList files;
    ListFolder(folder, [&](const QString& name, const auto& isFile) {
        if (Matches(name, mask) && isFile())
            files << name;
    });
    std::ranges::sort(files);
    std::ranges::stable_sort(files, {}, [](const QString& name) { return name.toLower(); });
    return files;
}

namespace detail {

QStringList FolderEntries(const QString& folder) {
    QStringList entries;
    const auto list = [&] {
        ListFolder(folder, [&](const QString& name, const auto&) { entries << name; });
        // In the order of their characters.
        std::ranges::sort(entries);
        return 0;
    };
    if (!batch) {
        Run(FileStep::List, folder, list);
        return entries;
    }
    const QString key = FolderKey(folder);
    if (const auto listing = batch->Listings.find(key); listing != batch->Listings.end())
        return listing->second;
    if (Run(FileStep::List, folder, list) == 0)
        batch->Listings[key] = entries;
    return entries;
}

} // namespace detail

bool IsLocked(int error) {
    return error == EWOULDBLOCK;
}

bool IsMissing(int error) {
    return error == ENOENT || error == ENOTDIR;
}

bool IsNotAFile(int error) {
    return error == notAFile;
}

bool IsTooLarge(int error) {
    return error == tooLarge;
}

FileStamp StampOfFile(const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(FindPath(path)).constData(), &status) != 0)
        return {};
    return {status.st_mtim.tv_sec * nanosecondsPerSecond + status.st_mtim.tv_nsec, status.st_size, status.st_ino};
}

FileStepHook SetFileStepHook(FileStepHook hook) {
    return std::exchange(stepHook, std::move(hook));
}

} // namespace platform
