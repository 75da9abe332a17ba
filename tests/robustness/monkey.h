#pragma once

#include "seeds.h"

#include <QKeyCombination>
#include <QObject>

class QWidget;

/// A person who clicks and types at random. While it lives, it also deals with every dialog, message box and menu
/// that opens, and hands the keyboard on as a window manager does. It never prints and never picks a file.
class Monkey : public QObject {
public:
    explicit Monkey(Dice& dice);

    /// Brings the widget's window to the front.
    void TurnTo(QWidget& widget);
    /// Clicks one of the controls that the widget shows, and perhaps types there.
    void Poke(QWidget& widget);
    void Press(QKeyCombination key);
    void PressSomeKey();
    void TypeSomething();

    /// Until this is turned off, it says "no" to questions and closes dialogs untouched.
    bool Refuses = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void Answer(QWidget& window);

    Dice& dice_;
    int openDialogs_ = 0;
};

/// With VEXA_TRACE in the environment, tells what is about to be done.
void Trace(const QString& action);
