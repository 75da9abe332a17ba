/*
 * Plays the user for the tests: sends keys, mouse and wheel events to the windows, and reaches a
 * form's fields by their numbers through FormDriver. Each action ends with Settle(), so its posted
 * consequences are handled before the test looks at the result. A driver holds a plain pointer to
 * the window and goes through Window(), which throws once the form is closed.
 */
#include "tests/formwin/support/form_driver.h"

#include "arvlib/controls/edytor_pola.h"
#include "formdoc/dokument/custom_formul.h"
#include "formwin/edycja/edycja_pol.h"
#include "formwin/okno_formularza.h"
#include "formwin/widok/widok_formularza.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <stdexcept>

namespace {

QWindow* KeyboardWindow() {
    // An open popup takes the keyboard in Qt although the focus window stays the same, so it is
    // asked first.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->windowHandle();
    if (!QGuiApplication::focusWindow())
        throw std::logic_error("no window has the keyboard");
    return QGuiApplication::focusWindow();
}

void SendMouse(QTest::MouseAction action, QWidget& widget, QPoint point) {
    const Qt::MouseButton button = action == QTest::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // Sent to the top-level window in its own coordinates, so Qt delivers it to whatever lies at
    // that point, which may be a widget covering the intended one.
    QTest::mouseEvent(action, widget.window()->windowHandle(), button, {}, widget.mapTo(widget.window(), point));
    Settle();
}

} // namespace

void Settle() {
    // What one round posts, the next handles.
    constexpr int rounds = 3;
    for (int i = 0; i < rounds; ++i)
        QCoreApplication::processEvents();
}

void PressKey(QKeyCombination key) {
    QTest::keyClick(KeyboardWindow(), key.key(), key.keyboardModifiers());
    Settle();
}

void TypeText(const QString& text) {
    // The window is looked up for each character, as one of them may open or close another.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, KeyboardWindow(), Qt::Key(character.toUpper().unicode()), character, {});
    Settle();
}

void MouseDown(QWidget& widget, QPoint point) {
    SendMouse(QTest::MousePress, widget, point);
}

void MouseMove(QWidget& widget, QPoint point) {
    SendMouse(QTest::MouseMove, widget, point);
}

void MouseUp(QWidget& widget, QPoint point) {
    SendMouse(QTest::MouseRelease, widget, point);
}

void ClickAt(QWidget& widget, QPoint point) {
    SendMouse(QTest::MouseClick, widget, point);
}

void ClickOn(QWidget& widget) {
    ClickAt(widget, widget.rect().center());
}

void TurnWheel(QWidget& widget, QPoint point, int steps, Qt::KeyboardModifiers modifiers) {
    // One step is 120 units of angle, so -2 steps give -240, a turn towards the user.
    const QPoint angle(0, steps * QWheelEvent::DefaultDeltasPerStep);
    QWheelEvent turn(point, widget.mapToGlobal(point), {}, angle, {}, modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &turn);
    Settle();
}

FormDriver::FormDriver(TOknoFormularza* window) : window_(window) {}

bool FormDriver::IsOpen() const {
    // The window may be gone by now, so the pointer is looked up and not followed.
    return JestOknoFormularza(window_);
}

TOknoFormularza& FormDriver::Window() const {
    if (!IsOpen())
        throw std::logic_error("the form window is not open");
    return *window_;
}

TCustomFormul& FormDriver::Document() const {
    return *Window().Dokument();
}

TWidokFormularza& FormDriver::View() const {
    return Window().Widok();
}

TEdycjaPol& FormDriver::Editing() const {
    return Window().Edycja();
}

QWidget& FormDriver::Page() const {
    return *View().viewport();
}

QWidget& FormDriver::Part(const QString& name) const {
    auto* part = Window().findChild<QWidget*>(name);
    if (!part)
        throw std::logic_error("the form window has no " + name.toStdString());
    return *part;
}

QPoint FormDriver::Reveal(int field, int box) const {
    const tMiejscePola place{IdPola(field), box};
    // The page is switched first, then scrolled. The pixels are asked for again at the end,
    // because scrolling moves the field within the view.
    View().UstawStrone(Document().DajPolozeniePola(place.Klucz, box).Strona);
    View().PokazObszar(View().PikselePola(place));
    return View().PikselePola(place).center();
}

void FormDriver::Click(int field, int box) const {
    const QPoint point = Reveal(field, box);
    // Whether the description of the last field is up yet, and in the way, depends on the machine's speed.
    Part("Panel_opisPola").hide();
    ClickAt(Page(), point);
}

void FormDriver::Fill(int field, const QString& text) const {
    Click(field);
    PressKey(Qt::CTRL | Qt::Key_A);
    // Lets an empty text clear the field, for which TypeText() alone would press no key.
    PressKey(Qt::Key_Delete);
    TypeText(text);
    PressKey(Qt::Key_Return);
}

QString FormDriver::Value(int field) const {
    return Document().DajWartosc(IdPola(field));
}

int FormDriver::CurrentField() const {
    return Editing().Pole().Klucz.Pole;
}

QString FormDriver::EditorText() const {
    return Editing().EdytorPola().Tekst();
}

QImage FormDriver::Picture() const {
    // Takes the visible part of the page with its child widgets, so an open editor is in the
    // picture too.
    return Page().grab().toImage();
}
