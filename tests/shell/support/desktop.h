#pragma once

#include "shell/aplikacja.h"
#include "shell/okno_glowne.h"
#include "tests/formwin/support/form_driver.h"
#include "tests/support/message_log.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>

class QAction;

/// Does for windows that ask not to be activated what a window manager does; the offscreen platform activates all.
class FocusKeeper : public QObject {
public:
    FocusKeeper();
    bool eventFilter(QObject* object, QEvent* event) override;
};

/// The whole program on a fresh installation, used as a person uses it: through keys, clicks and menus.
class Desktop : public testing::Test {
protected:
    ~Desktop() override { Stop(); }

    /// Ends any earlier run first, and closes the greetings. Answers whether the main window came up.
    bool Start(const QStringList& parameters = {});
    /// Ends the run without asking anything.
    void Stop();

    TVexaARV& Window() const { return *program->OknoGlowne(); }
    QAction& Item(const char* name) const;
    /// Chooses a menu item of the main window.
    void Choose(const char* name) const;

    /// The visible window or control of that name, if there is one.
    QWidget* Shown(const char* name) const;
    template <class Control>
    Control& Get(const char* name) const {
        return Required(qobject_cast<Control*>(Shown(name)), name);
    }
    void Click(const char* name) const;

    /// Opens PIT-37 of a set, counted from 1, through the open dialog; answers the window that is then active.
    FormDriver Open(int set) const;
    /// Lets the message window catch up; answers its lines, none while it is hidden.
    QStringList Messages() const;

    InstalledProgram folder;
    MessageLog log;
    std::optional<TAplikacja> program;

private:
    FocusKeeper focusKeeper_;

    template <class T>
    static T& Required(T* object, const char* name) {
        if (!object)
            throw std::runtime_error(std::string("not on the screen: ") + name);
        return *object;
    }
};
