#pragma once

#include <QImage>
#include <QKeyCombination>
#include <QPointer>
#include <QRect>
#include <QString>

class TCustomFormul;
class TEdycjaPol;
class TOknoFormularza;
class TWidokFormularza;

// Events enter at the top-level window, as the desktop's do: keys go to whatever has the focus and pass the
// shortcuts, and a click lands on whatever lies at its point. Each call returns when posted events are handled.

void Settle();
void PressKey(QKeyCombination key);
void TypeText(const QString& text);
void ClickAt(QWidget& widget, QPoint point);
void ClickOn(QWidget& widget);
void MouseDown(QWidget& widget, QPoint point);
void MouseMove(QWidget& widget, QPoint point);
void MouseUp(QWidget& widget, QPoint point);
/// Positive steps turn the wheel away from the person.
void TurnWheel(QWidget& widget, QPoint point, int steps, Qt::KeyboardModifiers modifiers = {});

/// Works in a form window as a person does.
class FormDriver {
public:
    explicit FormDriver(TOknoFormularza* window = nullptr);

    bool IsOpen() const;
    TOknoFormularza& Window() const;
    TCustomFormul& Document() const;
    TWidokFormularza& View() const;
    TEdycjaPol& Editing() const;
    /// What the page is shown in.
    QWidget& Page() const;
    /// A part of the window by its object name; throws when there is none.
    QWidget& Part(const QString& name) const;

    /// Turns and scrolls to the field; answers its middle in Page's pixels.
    QPoint Reveal(int field, int box = 0) const;
    void Click(int field, int box = 0) const;
    /// Clicks the field, types over its text and presses Enter.
    void Fill(int field, const QString& text) const;

    QString Value(int field) const;
    /// 0 when no field is being edited.
    int CurrentField() const;
    QString EditorText() const;
    QImage Picture() const;

private:
    QPointer<TOknoFormularza> window_;
};
