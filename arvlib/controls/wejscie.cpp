/*
 * Sorts key presses and focus changes into the cases that editors act on, and flattens pasted
 * text, all without keeping any state.
 */
#include "arvlib/controls/wejscie.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>

#include <algorithm>
#include <array>

bool CzyZnak(const QKeyEvent& klawisz) {
    // Ctrl+Alt does not count as a shortcut, since AltGr can arrive that way when it types a
    // letter.
    const bool skrot = (klawisz.modifiers() & ~Qt::ShiftModifier) == Qt::ControlModifier;
    // Keys such as Escape carry a control character as their text, so a text that is not empty is
    // not enough.
    return !skrot && !klawisz.text().isEmpty() && klawisz.text().front().category() != QChar::Other_Control;
}

bool CzyZmieniaTekst(const QKeyEvent& klawisz) {
    using enum QKeySequence::StandardKey;
    constexpr std::array skroty{Delete, Cut, Paste, Undo, Redo, DeleteEndOfWord, DeleteEndOfLine, DeleteCompleteLine};
    return CzyZnak(klawisz) || klawisz.key() == Qt::Key_Backspace || klawisz.key() == Qt::Key_Delete ||
           std::ranges::any_of(skroty, [&](QKeySequence::StandardKey skrot) { return klawisz.matches(skrot); });
}

bool CzyEnter(const QKeyEvent& klawisz) {
    return klawisz.key() == Qt::Key_Return || klawisz.key() == Qt::Key_Enter;
}

bool CzyKlawiszNaroznika(const QKeyEvent& klawisz) {
    return klawisz.modifiers() == Qt::NoModifier && (klawisz.key() == Qt::Key_F2 || klawisz.key() == Qt::Key_F4);
}

bool CzyZmianaKontrolki(const QFocusEvent& zdarzenie) {
    const Qt::FocusReason powod = zdarzenie.reason();
    return powod != Qt::ActiveWindowFocusReason && powod != Qt::PopupFocusReason && powod != Qt::MenuBarFocusReason;
}

QString WJednejLinii(QString tekst) {
    // The closing run goes first, or it would leave a blank at the end: "a\r\nb\r\n" becomes "a
    // b".
    return tekst.remove(QRegularExpression("[\r\n\t]+$")).replace(QRegularExpression("[\r\n\t]+"), " ");
}
