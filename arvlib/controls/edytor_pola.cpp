/*
 * A plain text editor, with one line or several, that can be moved from field to field and gets
 * its dictionary support from EdycjaTekstu. Typed characters, committed input, pastes, completions
 * and line breaks are tested by SprawdzWpis against the storable characters and the length limit.
 * Inside, a line break is a single "\n"; Tekst hands it out as "\r\n", and the limit counts it
 * that way.
 */
#include "arvlib/controls/edytor_pola.h"

#include "arvlib/controls/wejscie.h"
#include "platform/code_page.h"
#include "platform/message_box.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>

tEdit_formul::tEdit_formul(QWidget* rodzic) : QPlainTextEdit(rodzic), EdycjaTekstu(static_cast<QWidget&>(*this)) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // A drag within the text would delete before anybody is asked.
    setAcceptDrops(false);
    document()->setDocumentMargin(0);
    UstawWielowierszowy(false);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // Setting the whole text clears the undo history, so only a change that can be undone
        // counts as the person's.
        if (document()->isUndoAvailable())
            ZmienionoTekst();
    });
}

tEdit_formul::~tEdit_formul() {
    DopiszDoSlownika();
    // The lambda writes to the EdycjaTekstu part, so a textChanged sent during the rest of the
    // destruction must not reach it.
    disconnect(this, &QPlainTextEdit::textChanged, this, nullptr);
}

QString tEdit_formul::Tekst() const {
    return TekstEdycji().replace('\n', "\r\n");
}

void tEdit_formul::UstawTekst(const QString& tekst) {
    // The editor goes from field to field without losing the focus.
    DopiszDoSlownika();
    setPlainText(tekst);
    // Comes after setPlainText: clears the changed mark and the old completion range, which could
    // match a selection in the new text.
    UstawionoTekst();
}

void tEdit_formul::UstawWielowierszowy(bool wielowierszowy) {
    setLineWrapMode(wielowierszowy ? WidgetWidth : NoWrap);
}

void tEdit_formul::keyPressEvent(QKeyEvent* zdarzenie) {
    // Enter skips Klawisz, so NowaLinia asks for permission itself.
    if (CzyEnter(*zdarzenie)) {
        NowaLinia(*zdarzenie);
        return;
    }
    Klawisz(*zdarzenie, [&] {
        // Ctrl+V reaches insertFromMimeData from inside this call; the flag keeps it from asking a
        // second time.
        const QScopedValueRollback zgodaUdzielona(wTrakcieKlawisza_, true);
        if (zdarzenie->key() == Qt::Key_Tab)
            zdarzenie->ignore();
        else if (!CzyZnak(*zdarzenie) || SprawdzWpis(zdarzenie->text()))
            QPlainTextEdit::keyPressEvent(zdarzenie);
    });
}

void tEdit_formul::inputMethodEvent(QInputMethodEvent* zdarzenie) {
    if (!zdarzenie->commitString().isEmpty() && !SprawdzWpis(zdarzenie->commitString()))
        zdarzenie->setCommitString({});
    MetodaWprowadzania(*zdarzenie, [&] { QPlainTextEdit::inputMethodEvent(zdarzenie); });
}

void tEdit_formul::insertFromMimeData(const QMimeData* dane) {
    // Read first: the clipboard may change while the person is being asked.
    QString tekst = dane->text();
    // A paste that does not come from a key, such as with the middle button, has not been asked
    // about yet.
    if (isReadOnly() || tekst.isEmpty() || (!wTrakcieKlawisza_ && !CzyEdycjaDozwolona()))
        return;
    tekst = Wielowierszowy() ? tekst.replace("\r\n", "\n") : WJednejLinii(tekst);
    Wstaw(tekst);
}

void tEdit_formul::contextMenuEvent(QContextMenuEvent* zdarzenie) {
    PokazMenu(zdarzenie->globalPos());
}

void tEdit_formul::focusInEvent(QFocusEvent* zdarzenie) {
    QPlainTextEdit::focusInEvent(zdarzenie);
    ZmianaFokusu(*zdarzenie);
}

void tEdit_formul::focusOutEvent(QFocusEvent* zdarzenie) {
    QPlainTextEdit::focusOutEvent(zdarzenie);
    ZmianaFokusu(*zdarzenie);
}

// Gives one character for each cursor position, so the ranges from Zaznaczenie index this string
// directly.
QString tEdit_formul::TekstEdycji() const {
    // toPlainText would turn no-break spaces into blanks.
    return document()->toRawText().replace(QChar::ParagraphSeparator, '\n');
}

EdycjaTekstu::Zakres tEdit_formul::Zaznaczenie() const {
    return {textCursor().selectionStart(), textCursor().selectionEnd()};
}

void tEdit_formul::Zaznacz(Zakres zakres) {
    QTextCursor kursor = textCursor();
    kursor.setPosition(zakres.Od);
    // The caret ends up at Do; with Od equal to Do this only moves it.
    kursor.setPosition(zakres.Do, QTextCursor::KeepAnchor);
    setTextCursor(kursor);
}

void tEdit_formul::Wstaw(const QString& tekst) {
    // All or nothing: a text over the limit is refused whole, not cut.
    if (!SprawdzWpis(tekst))
        return;
    insertPlainText(tekst);
    ensureCursorVisible();
}

bool tEdit_formul::SprawdzWpis(const QString& tekst) const {
    const Zakres zastepowany = Zaznaczenie();
    const QString wynik = TekstEdycji().replace(zastepowany.Od, zastepowany.Dlugosc(), tekst);
    // With a limit of 5, "ab\ncd" has 5 characters but counts as 6 and is refused. The selection
    // about to be replaced does not count, and a limit of 0 means none.
    const qsizetype dlugoscZCrLf = wynik.size() + wynik.count('\n');
    if (platform::IsStorable(tekst) && (maxDlugosc_ == 0 || dlugoscZCrLf <= maxDlugosc_))
        return true;
    platform::Beep();
    return false;
}

void tEdit_formul::NowaLinia(QKeyEvent& enter) {
    // An ignored Enter goes on to the parent widget; in a multi-line editor Ctrl+Enter does the
    // same.
    if (!Wielowierszowy() || isReadOnly() || enter.modifiers().testFlag(Qt::ControlModifier))
        enter.ignore();
    else if (CzyEdycjaDozwolona())
        Wstaw("\n");
}
