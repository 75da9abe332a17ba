#pragma once

#include <QString>

class QFocusEvent;
class QKeyEvent;

// What the editors need to know about the person's input.

/// The key types a character.
bool CzyZnak(const QKeyEvent& klawisz);
/// The key types, deletes, cuts, pastes, undoes or redoes.
bool CzyZmieniaTekst(const QKeyEvent& klawisz);
bool CzyEnter(const QKeyEvent& klawisz);
/// F2 or F4, which press an edit's corner button.
bool CzyKlawiszNaroznika(const QKeyEvent& klawisz);

/// The focus moves between controls; it is not just lent to a menu or to another window.
bool CzyZmianaKontrolki(const QFocusEvent& zdarzenie);

/// A pasted text for a single line: line breaks and tabs become blanks, or go when they close the text.
QString WJednejLinii(QString tekst);
