/*
 * Searches a text view for a typed text, one match for each press of the dialog's button. The
 * view's own cursor holds the search position, so closing the dialog or changing the text does not
 * restart the search; a miss moves the cursor to the top, and the next press wraps around.
 */
#include "dialogs/pomoc/szukanie_tekstu.h"

#include "arvlib/controls/okna.h"
#include "platform/message_box.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTextEdit>

namespace {

void SzukajDalej(QTextEdit& widok, const QString& tekst, bool wielkoscLiter) {
    const QTextDocument::FindFlags opcje =
        wielkoscLiter ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
    if (tekst.isEmpty() || widok.find(tekst, opcje))
        return;
    // The next search starts from the top.
    widok.moveCursor(QTextCursor::Start);
    platform::ShowInformation("Nie znaleziono tekstu \"" + tekst + '"');
}

} // namespace

TSzukanieTekstu::TSzukanieTekstu(QTextEdit& widok) : QDialog(widok.window()) {
    setWindowTitle("Szukanie tekstu");
    auto* tekst = new QLineEdit;
    auto* wielkoscLiter = new QCheckBox("Uwzględniaj &wielkość liter");
    QDialogButtonBox* przyciski = PrzyciskiDialogu(*this, "&Znajdź następny");
    // Accepting must search without closing, so whatever the signal was connected to is dropped
    // before the search is put in its place.
    disconnect(przyciski, &QDialogButtonBox::accepted, nullptr, nullptr);
    // The view is the connection's context, so the lambda is never called with a view that is
    // gone.
    connect(przyciski, &QDialogButtonBox::accepted, &widok,
            [&widok, tekst, wielkoscLiter] { SzukajDalej(widok, tekst->text(), wielkoscLiter->isChecked()); });

    auto* uklad = new QFormLayout(this);
    uklad->addRow("&Szukaj:", tekst);
    uklad->addRow({}, wielkoscLiter);
    uklad->addRow(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    tekst->setFocus();
}
