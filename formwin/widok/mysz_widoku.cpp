/*
 * Turns the mouse events of the view's viewport into field frames, clicks, page drags, the
 * magnifier and zooming. The handlers share one state: free, pressed or dragging. A press starts a
 * timer, and what follows first decides the gesture: a move beyond the tremor makes a drag, a
 * release a click, the timeout the magnifier. State changes go through UstawStan, which also stops
 * the timer and sets the cursor.
 */
#include "formwin/widok/mysz_widoku.h"

#include "arvlib/controls/ikony.h"
#include "arvlib/controls/lupa.h"
#include "formdoc/dokument/custom_formul.h"
#include "formwin/widok/widok_formularza.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include <cstdlib>
#include <memory>
#include <utility>

namespace {

/// A press that moves further is a drag.
constexpr int drzenieReki = 1;
constexpr int wysokoscLupy = 100;
constexpr QPoint myszWLupie{10, 10};
constexpr int odstepLupyOdBrzegu = 2;

} // namespace

TMyszWidoku::TMyszWidoku(TWidokFormularza& widok) : widok_(widok) {
    // Without tracking, moves arrive only while a button is held, and no field would be framed
    // under a free mouse.
    widok.viewport()->setMouseTracking(true);
    widok.viewport()->installEventFilter(this);
    UstawStan(tStan::Wolna);
    przytrzymanie_.setSingleShot(true);
    connect(&przytrzymanie_, &QTimer::timeout, this, &TMyszWidoku::PokazLupe);
}

bool TMyszWidoku::eventFilter(QObject*, QEvent* zdarzenie) {
    switch (zdarzenie->type()) {
    case QEvent::MouseButtonPress:
    // The second press of a double click is handled like any other, so quick clicking picks a
    // field each time.
    case QEvent::MouseButtonDblClick: Wcisnieto(static_cast<QMouseEvent&>(*zdarzenie)); return true;
    case QEvent::MouseMove: Przesunieto(static_cast<QMouseEvent&>(*zdarzenie)); return true;
    case QEvent::MouseButtonRelease: Puszczono(static_cast<QMouseEvent&>(*zdarzenie)); return true;
    case QEvent::Wheel: return Przekrecono(static_cast<QWheelEvent&>(*zdarzenie));
    case QEvent::Leave: widok_.RamkaPola({}); return false;
    default: return false;
    }
}

void TMyszWidoku::Wcisnieto(const QMouseEvent& mysz) {
    if (mysz.button() != Qt::LeftButton || !widok_.Dokument())
        return;
    punktWcisniecia_ = ostatniPunkt_ = mysz.position().toPoint();
    widok_.RamkaPola({});
    UstawStan(tStan::Wcisnieta);
    // Started after UstawStan, which would stop it.
    przytrzymanie_.start(widok_.Dokument()->DajParamFormul().CzasDlaLupy);
}

void TMyszWidoku::Przesunieto(const QMouseEvent& mysz) {
    const QPoint punkt = mysz.position().toPoint();
    // A message box may have swallowed the release.
    if (!mysz.buttons().testFlag(Qt::LeftButton))
        UstawStan(tStan::Wolna);
    if (stan_ == tStan::Wolna) {
        RamkaPodKursorem(punkt);
        return;
    }

    // Measured from the press, not from the last move, so slow drifting adds up. A way of (1, 1)
    // is still a click, (2, 0) a drag, and a drag stays one even if the mouse comes back.
    const QPoint droga = punkt - punktWcisniecia_;
    if (std::abs(droga.x()) > drzenieReki || std::abs(droga.y()) > drzenieReki)
        UstawStan(tStan::Przeciaga);
    if (stan_ == tStan::Przeciaga) {
        // Old point minus new: a mouse going from 100 to 110 gives -10, the scroll bar goes back
        // by 10 and the page follows the hand.
        const QPoint krok = std::exchange(ostatniPunkt_, punkt) - punkt;
        widok_.horizontalScrollBar()->setValue(widok_.horizontalScrollBar()->value() + krok.x());
        widok_.verticalScrollBar()->setValue(widok_.verticalScrollBar()->value() + krok.y());
    }
}

void TMyszWidoku::Puszczono(const QMouseEvent& mysz) {
    if (mysz.button() != Qt::LeftButton)
        return;
    // Read before the state is reset, which would lose the difference between a click and a drag.
    const bool klikniecie = stan_ == tStan::Wcisnieta;
    UstawStan(tStan::Wolna);
    const tMiejscePola miejsce = klikniecie ? PolePodMysza(mysz.position().toPoint()) : tMiejscePola{};
    if (miejsce.Klucz.Pole == 0)
        return;
    const QList<TNrPola> kopie = widok_.Dokument()->DajKopiePola(miejsce.Klucz);
    emit OnPoleClick(kopie.isEmpty() ? miejsce : tMiejscePola{kopie.first()});
}

bool TMyszWidoku::Przekrecono(const QWheelEvent& kolko) {
    if (!kolko.modifiers().testFlag(Qt::ControlModifier))
        return false;
    // A touchpad turns by fractions of a step.
    obrotKolka_ += kolko.angleDelta().y();
    // The remainder is kept between events: three turns of 50 add up to 150, which zooms in once
    // at 120 and leaves 30. Without Ctrl the event is passed on.
    for (; obrotKolka_ >= QWheelEvent::DefaultDeltasPerStep; obrotKolka_ -= QWheelEvent::DefaultDeltasPerStep)
        widok_.Powieksz();
    for (; obrotKolka_ <= -QWheelEvent::DefaultDeltasPerStep; obrotKolka_ += QWheelEvent::DefaultDeltasPerStep)
        widok_.Pomniejsz();
    return true;
}

void TMyszWidoku::PokazLupe() {
    // The press now belongs to the magnifier; in the free state its release cannot pass for a
    // click.
    UstawStan(tStan::Wolna);

    auto* lupa = new TLupa(widok_);
    // The magnifier opens with the mouse just inside its corner and reaches almost to the right
    // edge: a press at (200, 150) in a viewport 800 wide puts it at (190, 140) with a width of
    // 608.
    const QPoint rog = punktWcisniecia_ - myszWLupie;
    lupa->setGeometry({rog, QSize(widok_.viewport()->width() - rog.x() - odstepLupyOdBrzegu, wysokoscLupy)});
    lupa->setCursor(QCursor(Ikona("kursor_lupy").pixmap(lupa->style()->pixelMetric(QStyle::PM_LargeIconSize))));
    // The picture belongs to this function and is shared by its copies, so it can be reused from
    // one redraw to the next.
    lupa->RysujZawartosc = [&widok = widok_, lupa, obraz = std::make_shared<TObrazStrony>()](QPainter& malarz) {
        widok.RysujLupe(malarz, lupa->pos(), *obraz);
    };
    connect(lupa, &TLupa::Puszczona, lupa, [lupa] {
        lupa->hide();
        // Deletion is put off because the magnifier is still emitting the signal that led here.
        lupa->deleteLater();
    });
    lupa->show();
    lupa->ZacznijPrzeciaganie(widok_.viewport()->mapToGlobal(punktWcisniecia_));
}

void TMyszWidoku::UstawStan(tStan stan) {
    stan_ = stan;
    przytrzymanie_.stop();
    const Qt::CursorShape kursor = stan == tStan::Wolna ? Qt::OpenHandCursor : Qt::ClosedHandCursor;
    if (widok_.viewport()->cursor().shape() != kursor)
        widok_.viewport()->setCursor(kursor);
}

void TMyszWidoku::RamkaPodKursorem(QPoint punkt) {
    widok_.RamkaPola(PolePodMysza(punkt));
}

tMiejscePola TMyszWidoku::PolePodMysza(QPoint punkt) const {
    // The editor and the description pass up the moves that they do not use.
    if (!widok_.Interaktywny() || widok_.viewport()->childAt(punkt))
        return {};
    return widok_.PoleWPunkcie(punkt);
}
