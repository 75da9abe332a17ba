/*
 * Feeds random clicks, keys and text to the windows of the program and answers whatever opens
 * meanwhile. Input goes through Poke, Press and TypeSomething, which first make sure that some
 * window has the keyboard where keys are sent. The event filter notices each window that waits for
 * an answer and queues Answer for it. Answer may poke in turn and so open further windows, which
 * makes it run nested; openDialogs_ counts the depth.
 */
#include "monkey.h"

#include "damage.h"
#include "formwin/print/okna/okno_wydruku.h"
#include "platform/code_page.h"
#include "tests/formwin/support/form_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int deepestDialog = 3;
constexpr int mostPokes = 6;
constexpr int longestTyping = 40;

QString Describe(const QObject& object) {
    return object.metaObject()->className() + (' ' + object.objectName());
}

bool WaitsForAnswer(const QWidget& window) {
    return window.isModal() || window.windowType() == Qt::Popup;
}

bool ReachesOutside(const QWidget& window) {
    return window.inherits("QFileDialog") || window.inherits("QAbstractPrintDialog") ||
           dynamic_cast<const TForm_WydrukFormul*>(&window);
}

// If no window has the focus, it goes to the active modal window first, as that one blocks the
// others, or else to the first visible main window. The answer stays false if neither takes it.
bool SomeoneHasKeyboard() {
    if (QApplication::activePopupWidget() || QGuiApplication::focusWindow())
        return true;
    QWidget* heir = QApplication::activeModalWidget();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!heir && qobject_cast<QMainWindow*>(window) && window->isVisible())
            heir = window;
    }
    if (heir)
        heir->activateWindow();
    Settle();
    return QGuiApplication::focusWindow() != nullptr;
}

} // namespace

void Trace(const QString& action) {
    if (qEnvironmentVariableIsSet("VEXA_TRACE"))
        std::fprintf(stderr, "%s\n", qPrintable(action));
}

Monkey::Monkey(Dice& dice) : dice_(dice) {
    // On the application object, the filter sees the events of all widgets. Qt removes it when the
    // monkey is destroyed.
    qApp->installEventFilter(this);
}

void Monkey::TurnTo(QWidget& widget) {
    widget.activateWindow();
    Settle();
}

void Monkey::Poke(QWidget& widget) {
    // findChildren leaves out the widget itself, so it is added. It also reaches into child
    // windows such as open dialogs, which the test of window() below takes out again.
    QList<QWidget*> controls = widget.findChildren<QWidget*>() << &widget;
    controls.removeIf([&](const QWidget* control) {
        return control->window() != widget.window() || !control->isEnabled() || control->visibleRegion().isEmpty();
    });
    if (controls.isEmpty())
        return;
    QWidget& control = *dice_.OneOf(controls);
    const QRect shown = control.visibleRegion().boundingRect();
    const QPoint point{shown.x() + dice_.Below(shown.width()), shown.y() + dice_.Below(shown.height())};
    Trace("  click " + Describe(control));
    // The click may destroy the control, so nothing below touches it; text and keys go to
    // whichever window has the keyboard then.
    ClickAt(control, point);
    if (dice_.OneIn(2))
        TypeSomething();
    if (dice_.OneIn(2))
        PressSomeKey();
}

void Monkey::PressSomeKey() {
    using namespace Qt;
    // Repeated entries come up more often: Tab and Return stand here three times each, F1 once.
    static const QList<QKeyCombination> keys{
        Key_Tab,      Key_Tab,      Key_Tab,      Key_Return,   Key_Return,     Key_Return,       SHIFT | Key_Backtab,
        Key_Escape,   Key_Space,    Key_Space,    Key_Up,       Key_Down,       Key_Left,         Key_Right,
        Key_Home,     Key_End,      Key_PageUp,   Key_PageDown, Key_Delete,     Key_Insert,       Key_Backspace,
        Key_F1,       Key_F2,       Key_F4,       Key_F6,       CTRL | Key_A,   CTRL | Key_C,     CTRL | Key_V,
        CTRL | Key_X, CTRL | Key_Z, CTRL | Key_N, CTRL | Key_B, CTRL | Key_Tab, CTRL | Key_Return};
    Press(dice_.OneOf(keys));
}

void Monkey::Press(QKeyCombination key) {
    Trace("  press " + QKeySequence(key).toString());
    if (SomeoneHasKeyboard())
        PressKey(key);
}

void Monkey::TypeSomething() {
    QString text = dice_.OneOf({"1234,56", "52000", "0", "7", "2*1500+30", "1/0", "(3+", "15-02-2001", "2000",
                                "Żółć Gęślą", "000-111-22-33", "a=b [c]", "ñ€"});
    if (dice_.OneIn(5))
        text = platform::FromCp1250(AwkwardValue(dice_)).left(longestTyping).simplified();
    Trace("  type " + text);
    // The keyboard is checked before each character, since the one before may have opened or
    // closed a window.
    for (const QChar character : std::as_const(text)) {
        if (character.isPrint() && SomeoneHasKeyboard())
            TypeText(character);
    }
}

bool Monkey::eventFilter(QObject* object, QEvent* event) {
    auto* shown = event->type() == QEvent::Show ? qobject_cast<QWidget*>(object) : nullptr;
    if (shown && shown->isWindow() && (WaitsForAnswer(*shown) || ReachesOutside(*shown))) {
        // Answering inside the Show event would come before a dialog has started its own event
        // loop. The timer fires from that loop, and the QPointer covers a window that is gone by
        // then.
        QTimer::singleShot(0, this, [this, window = QPointer(shown)] {
            if (window && window->isVisible())
                Answer(*window);
        });
    }
    return false;
}

void Monkey::Answer(QWidget& opened) {
    // With a limit of 3, a fourth nested window gets no pokes and is just closed.
    const QScopedValueRollback depth(openDialogs_, openDialogs_ + 1);
    const QPointer window(&opened);
    const auto isOpen = [&] { return window && window->isVisible(); };
    Trace("  answer " + Describe(opened));
    Settle();

    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        // While refusing, a box without a "No" button still gets one of its buttons at random.
        QAbstractButton* no = Refuses ? box->button(QMessageBox::No) : nullptr;
        QAbstractButton* button = no ? no : dice_.OneOf(box->buttons());
        Trace("    " + box->text() + ' ' + button->text());
        button->click();
    } else if (isOpen() && !Refuses && !ReachesOutside(*window) && openDialogs_ <= deepestDialog) {
        for (int pokes = dice_.Below(mostPokes); pokes > 0 && isOpen(); --pokes)
            Poke(*window);
        if (auto* dialog = qobject_cast<QDialog*>(window); isOpen() && dialog && !dice_.OneIn(4))
            dialog->accept();
    }
    if (isOpen())
        window->close();
    // A dialog may ignore close(); done() ends it all the same, so the code that waits for it goes
    // on.
    if (auto* stubborn = qobject_cast<QDialog*>(window); isOpen() && stubborn)
        stubborn->done(QDialog::Rejected);
}
