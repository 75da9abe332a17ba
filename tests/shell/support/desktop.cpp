/*
 * Works the program in its own process the way a person would, finding controls by object name.
 * Start builds the application and clears away the greetings; after that, menu items, clicks and
 * the open dialog can be used, and they need the main window that Start reports. Pending events
 * are run between the steps, so that a lookup sees the outcome of the step before it.
 */
#include "tests/shell/support/desktop.h"

#include "dialogs/pomoc/okno_html.h"
#include "dialogs/pomoc/pomoc.h"
#include "formwin/okna_formularzy.h"
#include "shell/okienka/okno_edycji.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <QTimer>

FocusKeeper::FocusKeeper() {
    qApp->installEventFilter(this);
}

bool FocusKeeper::eventFilter(QObject* object, QEvent* event) {
    const auto* shown = event->type() == QEvent::Show ? qobject_cast<QWidget*>(object) : nullptr;
    QWidget* active = QApplication::activeWindow();
    // The call is queued so that it runs after the new window has been shown and activated, and
    // gives the keyboard back to the window that had it. If that window is destroyed first, Qt
    // drops the call.
    if (shown && shown->testAttribute(Qt::WA_ShowWithoutActivating) && active)
        QMetaObject::invokeMethod(active, &QWidget::activateWindow, Qt::QueuedConnection);
    return false;
}

bool Desktop::Start(const QStringList& parameters) {
    // Replacing the program would end the earlier run too, but Stop also runs the events left over
    // before the next one begins.
    Stop();
    program.emplace(folder.Path(), parameters);
    // Once for the open dialog, and once for what follows it.
    Settle();
    Settle();
    for (QWidget* greeting : {OknoEdycji(), static_cast<QWidget*>(OknoPomocy())}) {
        if (greeting)
            greeting->close();
    }
    // Without a window manager, nobody passes the keyboard on.
    if (QWidget* dialog = program->OknoGlowne() ? Shown("form_otworz") : nullptr)
        dialog->activateWindow();
    Settle();
    return program->OknoGlowne() != nullptr;
}

void Desktop::Stop() {
    program.reset();
    Settle();
}

QAction& Desktop::Item(const char* name) const {
    return Required(Window().findChild<QAction*>(name), name);
}

void Desktop::Choose(const char* name) const {
    // Triggering a disabled action does nothing, so a test would go on unaware. A failure here
    // leaves this method but not the test that called it.
    ASSERT_TRUE(Item(name).isEnabled() && Item(name).isVisible()) << name;
    Item(name).trigger();
    Settle();
}

QWidget* Desktop::Shown(const char* name) const {
    // Several widgets may bear the same name, so the first visible one is taken.
    for (QWidget* widget : Window().findChildren<QWidget*>(name)) {
        if (widget->isVisible())
            return widget;
    }
    return nullptr;
}

void Desktop::Click(const char* name) const {
    auto& control = Get<QWidget>(name);
    control.activateWindow();
    Settle();
    // Near the left edge, where a check box has its square.
    ClickAt(control, {8, control.height() / 2});
}

FormDriver Desktop::Open(int set) const {
    Choose("FileOpenItem");
    Get<QComboBox>("spis_Zestawow").setCurrentIndex(set - 1);
    Click("PIT37");
    Click("OKBtn");
    return FormDriver(BiezaceOknoFormularza());
}

QStringList Desktop::Messages() const {
    const QTimer* delay = Window().findChild<QTimer*>("Timer4");
    // A missing timer counts as finished; a running one is given the default five seconds of
    // qWaitFor.
    EXPECT_TRUE(QTest::qWaitFor([delay] { return !delay || !delay->isActive(); }));
    Settle();
    QStringList lines;
    // While the list is hidden the pointer is null and the loop ends at once, which gives the
    // empty answer.
    const auto* list = qobject_cast<QListWidget*>(Shown("lista1"));
    for (int row = 0; list && row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}
