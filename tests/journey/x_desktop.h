#pragma once

#include "tests/support/sandbox.h"

#include <QProcess>
#include <QStringList>

#include <functional>

/// A process that ends with this object, and with the test's own process however that ends.
class Child : public QProcess {
public:
    Child();
    ~Child() override;
    Q_DISABLE_COPY_MOVE(Child)
};

/// A desktop of the test's own: an X server on a free display, a window manager, a Polish keyboard, an empty home
/// folder and no printers. Whatever fails or never happens is thrown as std::runtime_error.
class XDesktop {
public:
    XDesktop();

    const TempFolder& Home() const { return home_; }

    void Start(const QString& program);
    /// Answers the exit code.
    int WaitForExit();

    /// Runs a tool to its end and answers what it printed.
    QString Run(const QString& tool, const QStringList& arguments) const;

    /// Keys by xdotool's names, separated by blanks: "alt+p z".
    void Press(const QString& keys) const;
    void Type(const QString& text) const;

    /// Until the window whose title begins so has the keyboard.
    void WaitForFocus(const QString& title) const;
    void WaitUntil(const QString& what, const std::function<bool()>& condition) const;
    /// One of the shown windows has a title that begins so.
    bool Shows(const QString& title) const;

private:
    void Launch(Child& process, const QString& program, const QStringList& arguments) const;
    /// Empty when xdotool fails, as it does when a window closes under its eyes.
    QString Ask(const QStringList& arguments) const;
    QString FocusedTitle() const;

    TempFolder home_;
    QProcessEnvironment environment_;
    Child server_;
    Child windowManager_;
    Child program_;
};
