/*
 * Gives tests throwaway folders to work in and locates the files of the source and build trees.
 * InstalledProgram copies the installed tree into its own temporary folder, so a test can change
 * files there and leave the original as it was.
 */
#include "tests/support/sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <stdexcept>

// The variables go on pointing into the folder after it is removed, so the object has to outlive
// whatever reads them.
PrivateHome::PrivateHome() {
    qputenv("XDG_CONFIG_HOME", directory_.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", directory_.filePath("data").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", directory_.path().toLocal8Bit());
}

QByteArray TempFolder::Read(const QString& name) const {
    QFile file(Path(name));
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TempFolder::Write(const QString& name, const QByteArray& contents) const {
    QDir().mkpath(QFileInfo(Path(name)).path());
    QFile file(Path(name));
    // Opening replaces earlier contents, and a short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        throw std::runtime_error("cannot write " + Path(name).toStdString());
}

InstalledProgram::InstalledProgram() {
    std::filesystem::copy(VEXA_INSTALLED_PROGRAM, Path().toStdString(), std::filesystem::copy_options::recursive);
}

QString SourcePath(const QString& relative) {
    return VEXA_SOURCE_DIR "/" + relative;
}

QString BuildPath(const QString& relative) {
    return VEXA_BUILD_DIR "/" + relative;
}

QStringList InstalledForms() {
    QStringList forms;
    for (const QFileInfo& module : QDir(VEXA_INSTALLED_PROGRAM).entryInfoList({"F_*.F_I"}, QDir::Files, QDir::Name))
        forms << module.completeBaseName();
    return forms;
}
