/*
 * Drags a panel over a scroll area's viewport and scrolls the area when the panel reaches an edge.
 * A left press on the panel, or a call to ZacznijPrzeciaganie(), fills przeciaganie_, which is
 * both the closed-hand cursor and the mark of a drag in progress. Moves and the release then reach
 * ObsluzPrzeciaganie() either from the panel's own events or through the filter on the viewport.
 */
#include "arvlib/controls/lupa.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

void Przewin(QScrollBar& pasek, bool wstecz, bool naprzod) {
    constexpr int krok = 5;
    pasek.setValue(pasek.value() + (naprzod ? krok : wstecz ? -krok : 0));
}

} // namespace

TLupa::TLupa(QAbstractScrollArea& widok) : QFrame(widok.viewport()), widok_(widok) {
    setObjectName("lupa");
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAttribute(Qt::WA_OpaquePaintEvent);
    widok.viewport()->installEventFilter(this);
}

void TLupa::ZacznijPrzeciaganie(QPoint punktEkranu) {
    ostatniPunkt_ = punktEkranu;
    przeciaganie_.emplace(Qt::ClosedHandCursor);
}

bool TLupa::eventFilter(QObject*, QEvent* zdarzenie) {
    return ObsluzPrzeciaganie(*zdarzenie);
}

bool TLupa::event(QEvent* zdarzenie) {
    // Hiding ends a drag without Puszczona(); otherwise the closed hand would stay over all
    // windows.
    if (zdarzenie->type() == QEvent::Hide)
        przeciaganie_.reset();
    if (zdarzenie->type() == QEvent::MouseButtonPress) {
        const auto& mysz = static_cast<QMouseEvent&>(*zdarzenie);
        if (mysz.button() == Qt::LeftButton)
            ZacznijPrzeciaganie(mysz.globalPosition().toPoint());
        return true;
    }
    return ObsluzPrzeciaganie(*zdarzenie) || QFrame::event(zdarzenie);
}

void TLupa::paintEvent(QPaintEvent*) {
    QPainter malarz(this);
    malarz.fillRect(rect(), Qt::white);
    malarz.setPen(Qt::black);
    malarz.save();
    if (RysujZawartosc)
        RysujZawartosc(malarz);
    else
        malarz.drawText(rect(), Qt::AlignCenter, "Proszę czekać !");
    malarz.restore();
    drawFrame(&malarz);
}

bool TLupa::ObsluzPrzeciaganie(const QEvent& zdarzenie) {
    const bool ruch = zdarzenie.type() == QEvent::MouseMove;
    if (!przeciaganie_ || (!ruch && zdarzenie.type() != QEvent::MouseButtonRelease))
        return false;

    const auto& mysz = static_cast<const QMouseEvent&>(zdarzenie);
    if (ruch) {
        Przesun(mysz.globalPosition().toPoint());
    } else if (mysz.button() == Qt::LeftButton) {
        // The drag ends before the signal, so slots run with its cursor already gone.
        przeciaganie_.reset();
        emit Puszczona();
    }
    return true;
}

void TLupa::Przesun(QPoint punktEkranu) {
    const QRect cel = geometry().translated(punktEkranu - ostatniPunkt_);
    ostatniPunkt_ = punktEkranu;

    const QRect widoczne = widok_.viewport()->rect();
    Przewin(*widok_.verticalScrollBar(), cel.top() <= 0, cel.bottom() > widoczne.bottom());
    // To the right, scrolling waits until the panel's middle passes the edge: in a viewport 400
    // wide, a panel 100 wide starts it at left 351, where its centre is 400 and right() is 399.
    Przewin(*widok_.horizontalScrollBar(), cel.left() <= 0, cel.center().x() > widoczne.right());
    // After the scrolling, which may carry the viewport's children along.
    move(cel.topLeft());
    update();
}
