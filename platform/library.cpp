#include "platform/library.h"

#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString FolderOfProgram() {
    return QFileInfo(QFile::symLinkTarget("/proc/self/exe")).path() + '/';
}

/// The loaded image of this very library begins with its ELF header, which tells the machine we run on.
const ElfW(Ehdr) & OwnHeader() {
    static const char marker = 0;
    Dl_info info{};
    dladdr(&marker, &info);
    return *static_cast<const ElfW(Ehdr)*>(info.dli_fbase);
}

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path)
        : number_(open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
    ~ReadOnlyFile() {
        if (number_ >= 0)
            close(number_);
    }
    Q_DISABLE_COPY_MOVE(ReadOnlyFile)

    /// Of a regular file; -1 for anything else.
    off_t Size() const {
        struct stat status {};
        return number_ >= 0 && fstat(number_, &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : -1;
    }

    bool ReadAt(off_t offset, void* into, size_t size) const {
        return pread(number_, into, size, offset) == static_cast<ssize_t>(size);
    }

private:
    int number_;
};

bool LiesWithin(ElfW(Off) offset, ElfW(Xword) size, off_t fileSize) {
    const auto end = static_cast<ElfW(Off)>(fileSize);
    return offset <= end && size <= end - offset;
}

/// The table of count entries at offset, read whole; empty when it does not lie within the file.
template <class Entry>
std::vector<Entry> ReadTable(const ReadOnlyFile& file, off_t fileSize, ElfW(Off) offset, ElfW(Half) count) {
    std::vector<Entry> entries(count);
    const size_t bytes = entries.size() * sizeof(Entry);
    if (!LiesWithin(offset, bytes, fileSize) || !file.ReadAt(static_cast<off_t>(offset), entries.data(), bytes))
        return {};
    return entries;
}

/// The loader maps a library's segments straight from its file, and the first touch of a page past the file's end
/// kills the process. So a file, say one that an interrupted copy cut short, must be whole before it gets that far:
/// its header, and every segment and section within its size.
bool IsWholeLibraryForThisMachine(const QString& path) {
    const ReadOnlyFile file(path);
    const off_t size = file.Size();
    ElfW(Ehdr) header{};
    if (size < static_cast<off_t>(sizeof header) || !file.ReadAt(0, &header, sizeof header))
        return false;
    const ElfW(Ehdr)& own = OwnHeader();
    if (std::memcmp(header.e_ident, own.e_ident, EI_VERSION + 1) != 0 || header.e_machine != own.e_machine ||
        header.e_type != ET_DYN || header.e_version != EV_CURRENT || header.e_phentsize != sizeof(ElfW(Phdr)) ||
        header.e_shentsize != sizeof(ElfW(Shdr)) || header.e_phnum == PN_XNUM || header.e_shnum == 0)
        return false;

    const auto segments = ReadTable<ElfW(Phdr)>(file, size, header.e_phoff, header.e_phnum);
    const auto sections = ReadTable<ElfW(Shdr)>(file, size, header.e_shoff, header.e_shnum);
    const bool loads =
        std::ranges::any_of(segments, [](const ElfW(Phdr) & segment) { return segment.p_type == PT_LOAD; });
    return loads && !sections.empty() &&
           std::ranges::all_of(segments,
                               [&](const ElfW(Phdr) & segment) {
                                   return LiesWithin(segment.p_offset, segment.p_filesz, size) &&
                                          (segment.p_type != PT_LOAD || segment.p_filesz <= segment.p_memsz);
                               }) &&
           std::ranges::all_of(sections, [&](const ElfW(Shdr) & section) {
               return section.sh_type == SHT_NOBITS || LiesWithin(section.sh_offset, section.sh_size, size);
           });
}

/// Far above any library of the program, and still quick to read.
constexpr qint64 largestLibrary = qint64{64} << 20;

/// Each refused file with the key of the bytes it was refused for.
struct Refused {
    QMutex Lock;
    QHash<QString, QString> Keys;
};

Refused& RefusedLibraries() {
    static Refused refused;
    return refused;
}

bool IsRefused(const QString& absolutePath) {
    Refused& refused = RefusedLibraries();
    QString key;
    {
        const QMutexLocker lock(&refused.Lock);
        if (!refused.Keys.contains(absolutePath))
            return false;
        key = refused.Keys.value(absolutePath);
    }
    return ContentKey(absolutePath) == key;
}

LoadError WhyNotLoaded(const QFileInfo& file) {
    if (!file.dir().exists())
        return LoadError::PathNotFound;
    if (!file.isFile())
        return LoadError::FileNotFound;
    return file.isReadable() ? LoadError::BadFormat : LoadError::AccessDenied;
}

} // namespace

Library::Library(const QString& path) {
    const QFileInfo file(FindPath(IsBareFileName(path) ? FolderOfProgram() + path : path));
    if (file.isFile() && !IsRefused(file.absoluteFilePath()) && IsWholeLibraryForThisMachine(file.absoluteFilePath()))
        handle_.reset(dlopen(QFile::encodeName(file.absoluteFilePath()).constData(), RTLD_LAZY | RTLD_LOCAL));
    error_ = handle_ ? LoadError::None : WhyNotLoaded(file);
}

void Library::Unload::operator()(void* handle) const {
    dlclose(handle);
}

void* Library::FindAddress(const QString& name) const {
    return handle_ ? dlsym(handle_.get(), name.toUpper().toLatin1().constData()) : nullptr;
}

QString FolderOfLibrary(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0)
        return FolderOfProgram();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath() + '/';
}

bool IsLibraryLoaded(const QString& path) {
    void* handle = dlopen(QFile::encodeName(FindPath(path)).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

QString ContentKey(const QString& path) {
    // Not a pipe, which would block the open, nor a device without end.
    const QFileInfo info(FindPath(path));
    QFile file(info.absoluteFilePath());
    if (!info.isFile() || info.size() > largestLibrary || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    // Into the same memory each time: memory that is new to the process is cleared by the system page by page before
    // it is written, which cost more than the reading. A file that grows while it is read is read only up to the
    // bound.
    thread_local QByteArray buffer;
    buffer.resize(std::min(info.size() + 1, largestLibrary));
    const qint64 read = file.read(buffer.data(), buffer.size());
    if (read < 0)
        return {};
    QByteArrayView bytes(buffer.constData(), read);
    QByteArray grown;
    if (read == buffer.size() && read < largestLibrary) {
        grown = bytes.toByteArray() + file.read(largestLibrary - read);
        bytes = grown;
    }
    if (file.error() != QFile::NoError)
        return {};
    // The program looks at every module it loads, so the key must cost far less than the loading: the standard
    // library's hash of bytes, six times as fast as a cryptographic one, and the same in every process. Another
    // standard library may hash otherwise, which only makes a new probe.
    const size_t hash = std::hash<std::string_view>{}(std::string_view(bytes.constData(), bytes.size()));
    return QString::number(bytes.size()) + '-' + QString::number(hash, 16);
}

void RefuseLibrary(const QString& path) {
    const QString absolutePath = QFileInfo(FindPath(path)).absoluteFilePath();
    const QString key = ContentKey(absolutePath);
    Refused& refused = RefusedLibraries();
    const QMutexLocker lock(&refused.Lock);
    refused.Keys.insert(absolutePath, key);
}

} // namespace platform
