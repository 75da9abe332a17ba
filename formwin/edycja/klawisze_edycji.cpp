/*
 * Filters key presses before the page, its editors and its tick box receive them, and turns them
 * into calls on the editing object. The event filter lets everything through while no document is
 * open, deals with F1, then passes the key to one handler when no editor is visible and to another
 * when one is. An answer of true swallows the key; false lets it go on to the widget it was sent
 * to.
 */
#include "formwin/edycja/klawisze_edycji.h"

#include "arvlib/controls/edytor_pola.h"
#include "formdoc/dokument/custom_formul.h"
#include "formwin/edycja/data_pola.h"
#include "formwin/edycja/edycja_pol.h"
#include "formwin/edycja/panel_pola.h"
#include "formwin/edycja/pomoc_pola.h"
#include "formwin/widok/widok_formularza.h"

#include <QKeyEvent>

namespace {

bool ZCtrl(const QKeyEvent& klawisz) {
    return klawisz.modifiers().testFlag(Qt::ControlModifier);
}

bool ZShift(const QKeyEvent& klawisz) {
    return klawisz.modifiers().testFlag(Qt::ShiftModifier);
}

// The keypad flag is masked out, so a key of the numeric keypad counts as bare too.
bool Sam(const QKeyEvent& klawisz) {
    return (klawisz.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool Pisze(const QKeyEvent& klawisz) {
    return !klawisz.text().isEmpty() && !ZCtrl(klawisz) && klawisz.key() != Qt::Key_Escape;
}

} // namespace

TKlawiszeEdycji::TKlawiszeEdycji(TEdycjaPol& edycja) : QObject(&edycja), edycja_(edycja) {}

bool TKlawiszeEdycji::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() != QEvent::KeyPress || !edycja_.Widok().Dokument())
        return false;
    const auto& klawisz = static_cast<QKeyEvent&>(*zdarzenie);

    if (klawisz.key() == Qt::Key_F1) {
        // Without help of the form's own, the key goes on to the window's.
        const bool maPomoc = edycja_.Widok().Dokument()->MaPomoc();
        if (maPomoc)
            PokazPomocPola(edycja_);
        return maPomoc;
    }
    if (!edycja_.WidocznyPanel())
        return NaStronie(klawisz);
    // Typing into an editor that was scrolled out of sight brings it back first. Arrows and Page
    // Down carry no text, so they leave the page where the person scrolled it.
    if (Pisze(klawisz) && !edycja_.Widok().viewport()->rect().intersects(edycja_.WidocznyPanel()->geometry()))
        edycja_.PokazPole();
    // What an editor had no use for, such as Up in its only line, must not scroll the page.
    return obiekt == &edycja_.Widok() || WPolu(klawisz);
}

bool TKlawiszeEdycji::NaStronie(const QKeyEvent& klawisz) {
    TWidokFormularza& widok = edycja_.Widok();
    switch (klawisz.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Where the page is not interactive, Tab and Enter start no editing but are still
        // swallowed. With Ctrl they go on.
        if (!ZCtrl(klawisz) && widok.Interaktywny())
            edycja_.ZacznijNaStronie(ZShift(klawisz) || klawisz.key() == Qt::Key_Backtab);
        return !ZCtrl(klawisz);
    case Qt::Key_Plus: widok.Powieksz(); return true;
    case Qt::Key_Minus: widok.Pomniejsz(); return true;
    default: return widok.Klawisz(klawisz.key(), ZShift(klawisz) || ZCtrl(klawisz));
    }
}

bool TKlawiszeEdycji::WPolu(const QKeyEvent& klawisz) {
    switch (klawisz.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!ZCtrl(klawisz))
            edycja_.ZatwierdzPole(ZShift(klawisz) || klawisz.key() == Qt::Key_Backtab ? tRuch::PoprzedniePole
                                                                                      : tRuch::NastepnePole);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ZCtrl(klawisz))
            return true;
        // False leaves Enter to a multi-line editor, which starts a new line with it. In a box or
        // a one-line editor it commits and stays on the same field.
        if (!edycja_.Pole().JestKratka() && edycja_.EdytorPola().Wielowierszowy())
            return false;
        edycja_.ZatwierdzBiezace();
        return true;
    case Qt::Key_Escape: edycja_.ZamknijEdytor(); return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return edycja_.Widok().Klawisz(klawisz.key(), false);
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: return Strzalka(klawisz);
    // The comparison is exact: Ctrl+D picks a date, while Ctrl+Alt+D goes on to the editor.
    case Qt::Key_D:
        // Where AltGr arrives as Ctrl and Alt, it types a letter.
        if (klawisz.modifiers() != Qt::ControlModifier)
            return false;
        WybierzDatePola(edycja_);
        return true;
    // Only a bare key is offered to the panel's buttons. One that no button takes is left to the
    // editor.
    default: return Sam(klawisz) && edycja_.WidocznyPanel()->NacisnijPrzycisk(klawisz.key());
    }
}

// With Ctrl an arrow is passed to the page; alone it moves the cursor in a text, but between boxes
// it commits and goes to the neighbour.
bool TKlawiszeEdycji::Strzalka(const QKeyEvent& klawisz) {
    if (ZCtrl(klawisz))
        return edycja_.Widok().Klawisz(klawisz.key(), true);
    if (!edycja_.Pole().JestKratka())
        return false;
    const bool naprzod = klawisz.key() == Qt::Key_Right || klawisz.key() == Qt::Key_Down;
    edycja_.ZatwierdzPole(naprzod ? tRuch::NastepnaKratka : tRuch::PoprzedniaKratka);
    return true;
}
