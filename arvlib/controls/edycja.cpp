/*
 * Joins the amount edit and the dictionary support in one widget. Key and input method events go
 * through EdycjaTekstu, which gets the base edit's handling as a callback and skips it when a
 * change is not permitted. Text the person edits is marked as changed, and its words are offered
 * to the dictionary when the focus moves to another control or the edit is destroyed.
 */
#include "arvlib/controls/edycja.h"

#include <QKeyEvent>
#include <QRegularExpression>

TARVEdit::TARVEdit(QWidget* rodzic) : TARVCurrEdit(rodzic), EdycjaTekstu(static_cast<QWidget&>(*this)) {
    SetNumEdit(false);
    // A drop would change the text before anybody is asked.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textEdited, this, [this] { ZmienionoTekst(); });
}

TARVEdit::~TARVEdit() {
    // Has to happen here: it calls this class's overrides, which are gone once ~EdycjaTekstu runs.
    DopiszDoSlownika();
}

void TARVEdit::keyPressEvent(QKeyEvent* zdarzenie) {
    // Unlike F4, F2 opens the picker also for a name that has no dictionary of its own.
    if (zdarzenie->keyCombination() == QKeyCombination(Qt::Key_F2) && CzySlownikWlaczony())
        WybierzZeSlownika();
    else
        Klawisz(*zdarzenie, [&] { TARVCurrEdit::keyPressEvent(zdarzenie); });
}

void TARVEdit::inputMethodEvent(QInputMethodEvent* zdarzenie) {
    MetodaWprowadzania(*zdarzenie, [&] { TARVCurrEdit::inputMethodEvent(zdarzenie); });
}

void TARVEdit::contextMenuEvent(QContextMenuEvent* zdarzenie) {
    PokazMenu(zdarzenie->globalPos());
}

void TARVEdit::mouseReleaseEvent(QMouseEvent* zdarzenie) {
    // The middle button pastes.
    if (zdarzenie->button() != Qt::MiddleButton || CzyEdycjaDozwolona())
        TARVCurrEdit::mouseReleaseEvent(zdarzenie);
}

void TARVEdit::focusInEvent(QFocusEvent* zdarzenie) {
    TARVCurrEdit::focusInEvent(zdarzenie);
    ZmianaFokusu(*zdarzenie);
}

void TARVEdit::focusOutEvent(QFocusEvent* zdarzenie) {
    TARVCurrEdit::focusOutEvent(zdarzenie);
    ZmianaFokusu(*zdarzenie);
}

void TARVEdit::Opuszczony() {
    // Accepting a completion can leave a blank at the end: "Lipowa " becomes "Lipowa". Amounts,
    // read-only and masked edits are left alone.
    if (CzyPrzyjmujeSlowa() && text().endsWith(' '))
        setText(text().remove(QRegularExpression(" +$")));
    TARVCurrEdit::Opuszczony();
}

EdycjaTekstu::Zakres TARVEdit::Zaznaczenie() const {
    // Without a selection selectionStart() is -1, so the caret stands in as an empty range.
    return hasSelectedText() ? Zakres{selectionStart(), selectionEnd()} : Zakres{cursorPosition(), cursorPosition()};
}
