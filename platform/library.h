#pragma once

#include "platform/export.h"

#include <QString>

#include <memory>

namespace platform {

/// Why a library was not loaded. The person sees these numbers in the program's messages.
enum class LoadError { None = -1, FileNotFound = 2, PathNotFound = 3, AccessDenied = 5, BadFormat = 20 };

/// One load of a shared library. The system counts loads and unloads the library with the last of them.
///
/// Nothing may point into a library after that. This is why loadable libraries write plain "..." and never
/// QStringLiteral or u"..."_qs: copies of those strings keep pointing at the library's own memory.
class PLATFORM_API Library {
public:
    Library() = default;

    /// The file is found in any letter case. A bare name is looked for beside the running program only.
    /// A file that is not a whole shared library for this machine never reaches the loader: BadFormat.
    explicit Library(const QString& path);

    explicit operator bool() const { return handle_ != nullptr; }
    LoadError Error() const { return error_; }

    /// The entry exported under the upper-cased name; null when there is none.
    template <class Function>
    Function* Find(const QString& name) const {
        return reinterpret_cast<Function*>(FindAddress(name));
    }

private:
    struct PLATFORM_API Unload {
        void operator()(void* handle) const;
    };

    void* FindAddress(const QString& name) const;

    std::unique_ptr<void, Unload> handle_;
    LoadError error_ = LoadError::FileNotFound;
};

/// The folder, with a closing "/", of the library or program that holds this code or static data.
PLATFORM_API QString FolderOfLibrary(const void* address);

PLATFORM_API bool IsLibraryLoaded(const QString& path);

/// Equal keys stand for equal bytes. Empty for a file that cannot be read or is larger than any library.
PLATFORM_API QString ContentKey(const QString& path);

/// From now on this process loads nothing from that file, found in any letter case, while it holds the bytes
/// it has now: BadFormat. For a file whose loading is known to take the process down.
PLATFORM_API void RefuseLibrary(const QString& path);

} // namespace platform
