#include "platform/library.h"

#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace platform {
namespace {

QString FolderOfProgram() {
    return QFileInfo(QFile::symLinkTarget("/proc/self/exe")).path() + '/';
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
    if (file.isFile())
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

} // namespace platform
