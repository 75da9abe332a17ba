#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

/// Points the XDG folders at a temporary one, so that no test touches the developer's own settings.
class PrivateHome {
public:
    PrivateHome();

private:
    QTemporaryDir directory_;
};

/// A temporary folder, removed with the object.
class TempFolder {
public:
    /// The path of a file in the folder; without a name, the folder itself with a closing "/".
    QString Path(const QString& name = {}) const { return directory_.path() + '/' + name; }

    QByteArray Read(const QString& name) const;
    /// Makes the missing folders on the way.
    void Write(const QString& name, const QByteArray& contents) const;

private:
    QTemporaryDir directory_;
};

/// A freshly installed program directory that was never started.
class InstalledProgram : public TempFolder {
public:
    InstalledProgram();
};

/// The form modules that the build installs, such as "F_PIT36", so that a test of every form misses none.
QStringList InstalledForms();

QString SourcePath(const QString& relative);
QString BuildPath(const QString& relative);
