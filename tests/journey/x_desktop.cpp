/*
 * Builds a private X session from child processes and drives a program inside it with xdotool. The
 * constructor starts the X server, reads the display number it chose and puts DISPLAY into the
 * shared environment; the clients come after that, since Launch hands a child the environment as
 * it stands at that moment. Input and window queries each run a short-lived tool, and the waits
 * poll such queries until they hold or patience runs out.
 */
#include "x_desktop.h"

#include <QFileInfo>
#include <QTest>

#include <csignal>
#include <stdexcept>

#include <sys/prctl.h>

namespace {

/// Only a failing test waits this long.
constexpr int patienceMs = 120'000;

[[noreturn]] void Fail(const QString& why) {
    throw std::runtime_error(why.toStdString());
}

QProcessEnvironment PrivateEnvironment(const TempFolder& home) {
    // Begins empty, so the children inherit nothing but the names copied below, and a name that is
    // unset here stays unset instead of becoming an empty string.
    QProcessEnvironment environment;
    for (const char* name : {"PATH", "TMPDIR", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (qEnvironmentVariableIsSet(name))
            environment.insert(name, qEnvironmentVariable(name));
    }
    environment.insert("HOME", home.Path());
    environment.insert("XDG_RUNTIME_DIR", home.Path());
    environment.insert("LANG", "C.UTF-8");
    // Nothing may reach the developer's own printer or desktop.
    environment.insert("CUPS_SERVER", home.Path("no-cups"));
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return environment;
}

} // namespace

Child::Child() {
    setProcessChannelMode(ForwardedErrorChannel);
    // Runs in the child between fork and exec, and the setting survives exec. The signal comes
    // when the thread that started the child ends, even if no destructor runs.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

Child::~Child() {
    // Killed, the X server would leave its socket behind.
    terminate();
    waitForFinished(patienceMs);
}

// Members are destroyed in reverse order: the program ends first, then the window manager, then
// the server, and the home folder they work in goes last.
XDesktop::XDesktop() : environment_(PrivateEnvironment(home_)) {
    // No key repeats (-r): a busy machine may hold one down for long.
    Launch(server_, "Xvfb", {"-displayfd", "1", "-screen", "0", "1366x768x24", "-nolisten", "tcp", "-noreset", "-r"});
    // A read may bring only part of the line, so this waits for its end; "99" and a newline then
    // become ":99".
    while (!server_.canReadLine()) {
        if (!server_.waitForReadyRead(patienceMs))
            Fail("Xvfb named no display");
    }
    environment_.insert("DISPLAY", ':' + QString(server_.readLine()).trimmed());

    // A letter that the layout lacks is typed by changing the layout for a moment, which a slow program misses.
    Run("setxkbmap", {"pl"});
    Launch(windowManager_, "openbox", {"--sm-disable", "--startup", "touch ready"});
    WaitUntil("the window manager", [this] { return QFileInfo::exists(home_.Path("ready")); });
}

void XDesktop::Launch(Child& process, const QString& program, const QStringList& arguments) const {
    process.setProcessEnvironment(environment_);
    process.setWorkingDirectory(home_.Path());
    process.start(program, arguments);
    if (!process.waitForStarted(patienceMs))
        Fail("cannot start " + program + "; scripts/install-packages.sh installs what the tests need");
}

void XDesktop::Start(const QString& program) {
    Launch(program_, program, {});
}

int XDesktop::WaitForExit() {
    // waitForFinished also answers false for a process that has already ended, so the state is
    // asked first.
    if (program_.state() != QProcess::NotRunning && !program_.waitForFinished(patienceMs))
        Fail("the program does not end; in front is \"" + FocusedTitle() + '"');
    if (program_.exitStatus() == QProcess::CrashExit)
        Fail("the program crashed");
    return program_.exitCode();
}

QString XDesktop::Run(const QString& tool, const QStringList& arguments) const {
    Child process;
    Launch(process, tool, arguments);
    if (!process.waitForFinished(patienceMs) || process.exitCode() != 0)
        Fail(tool + ' ' + arguments.join(' ') + " failed");
    return process.readAll();
}

QString XDesktop::Ask(const QStringList& arguments) const {
    Child process;
    // The forwarding set by the constructor would mix xdotool's complaints into the test's own
    // output.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    Launch(process, "xdotool", arguments);
    process.waitForFinished(patienceMs);
    return QString(process.readAll()).trimmed();
}

void XDesktop::Press(const QString& keys) const {
    Run("xdotool", QStringList{"key"} + keys.split(' '));
}

void XDesktop::Type(const QString& text) const {
    Run("xdotool", {"type", "--", text});
}

QString XDesktop::FocusedTitle() const {
    return Ask({"getwindowfocus", "getwindowname"});
}

bool XDesktop::Shows(const QString& title) const {
    // xdotool reads the name as a regular expression, so a dot in the title matches any character,
    // unlike in WaitForFocus.
    return !Ask({"search", "--onlyvisible", "--name", '^' + title}).isEmpty();
}

void XDesktop::WaitForFocus(const QString& title) const {
    WaitUntil('"' + title + '"', [&] { return FocusedTitle().startsWith(title); });
}

void XDesktop::WaitUntil(const QString& what, const std::function<bool()>& condition) const {
    if (!QTest::qWaitFor(condition, patienceMs))
        Fail("waited in vain for " + what + "; in front is \"" + FocusedTitle() + '"');
}
