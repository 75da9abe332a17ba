#pragma once

#include "platform/files.h"

#include <cerrno>
#include <csignal>
#include <functional>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

/// Decides the fate of every file operation while it lives.
class FileHook {
public:
    explicit FileHook(platform::FileStepHook hook) : previous_(platform::SetFileStepHook(std::move(hook))) {}
    ~FileHook() { platform::SetFileStepHook(previous_); }
    Q_DISABLE_COPY_MOVE(FileHook)

private:
    platform::FileStepHook previous_;
};

/// Fails one kind of operation, on every file whose path ends in `suffix`.
[[nodiscard]] inline FileHook FailEvery(platform::FileStep failing, int error = EIO, const QString& suffix = {}) {
    return FileHook([=](platform::FileStep step, const QString& path) {
        return step == failing && path.endsWith(suffix, Qt::CaseInsensitive) ? error : 0;
    });
}

/// Runs the action with its file operation number `index` (from 0) failing.
/// False when it never got that far, which ends a loop over all operations.
inline bool RunFailingAt(int index, const std::function<void()>& action, int error = EIO) {
    int count = 0;
    const FileHook hook([&](platform::FileStep, const QString&) { return count++ == index ? error : 0; });
    action();
    return count > index;
}

/// Runs the action in a child process that is killed just before its file operation number `index` (from 0).
/// False when it never got that far.
inline bool RunKilledAt(int index, const std::function<void()>& action) {
    const pid_t child = fork();
    if (child == 0) {
        int count = 0;
        const FileHook hook([&](platform::FileStep, const QString&) { return count++ == index ? raise(SIGKILL) : 0; });
        action();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
