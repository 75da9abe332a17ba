#pragma once

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

/// Types any characters; QTest::keyClicks knows only ASCII.
inline void TypeText(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, character.toUpper().unicode(), Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
    }
}

inline void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

/// Acts on the dialog that the next call opens. One that the action leaves open is rejected, so no test hangs.
template <class Dialog>
void WhenOpened(std::function<void(Dialog&)> action) {
    QTimer::singleShot(0, [action = std::move(action)] {
        auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(open) << "no dialog was opened";
        if (auto* expected = qobject_cast<Dialog*>(open))
            action(*expected);
        else
            ADD_FAILURE() << "another dialog was opened: " << open->metaObject()->className();
        if (open->isVisible())
            open->reject();
    });
}
