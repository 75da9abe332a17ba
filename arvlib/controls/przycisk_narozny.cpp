/*
 * Keeps a small button in the top right corner of another widget, enlarges it when the mouse comes
 * near and can make it blink. The filter on the widget and the button's own Enter and Leave events
 * both lead to UstawPozycje(), which sets size and place together. Blinking is a countdown in
 * pozostaleKroki_, moved on by a timer that is started anew for each step.
 */
#include "arvlib/controls/przycisk_narozny.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <chrono>
#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr auto czasSwiecenia = 300ms;
constexpr auto czasPrzerwy = 150ms;

} // namespace

tClick::tClick(QWidget& obszar) : QAbstractButton(&obszar) {
    // A click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    // Without tracking, the filter would get moves only while a mouse button is held.
    obszar.setMouseTracking(true);
    obszar.installEventFilter(this);
    connect(&mruganie_, &QTimer::timeout, this, &tClick::KrokMrugania);
    UstawPozycje(false);
}

void tClick::UstawBok(int bok) {
    bok_ = bok;
    UstawPozycje(underMouse());
}

void tClick::Mrugaj(int kroki) {
    if (kroki <= 0) {
        mruganie_.stop();
        pozostaleKroki_ = 0;
        // A blink already running is neither restarted nor extended. Mrugaj(3) counts 3, 2, 1, 0
        // and stops at the third timeout.
        update();
    } else if (!mruganie_.isActive()) {
        pozostaleKroki_ = kroki;
        mruganie_.start(czasSwiecenia);
    }
}

bool tClick::eventFilter(QObject*, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::MouseMove)
        UstawPozycje(Naroznik(duzyBok).contains(static_cast<QMouseEvent*>(zdarzenie)->pos()) || underMouse());
    else if (zdarzenie->type() == QEvent::Resize || zdarzenie->type() == QEvent::Leave)
        UstawPozycje(false);
    return false;
}

bool tClick::event(QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::Enter || zdarzenie->type() == QEvent::Leave)
        UstawPozycje(zdarzenie->type() == QEvent::Enter);
    return QAbstractButton::event(zdarzenie);
}

void tClick::paintEvent(QPaintEvent*) {
    // In the dark phase the widget beneath shows through, but the button stays in place and can be
    // clicked.
    if (Zgaszony())
        return;
    QPainter malarz(this);
    const QColor tlo = palette().highlight().color();
    malarz.fillRect(rect(), isDown() ? tlo.darker() : tlo);
    if (width() <= malyBok)
        return;

    const QPointF srodek = QRectF(rect()).center();
    const qreal ramie = width() / 4.0;
    malarz.setRenderHint(QPainter::Antialiasing);
    // The arrow points down: at a width and height of 16 its corners are (4, 6), (12, 6) and (8,
    // 12).
    malarz.setPen(Qt::NoPen);
    malarz.setBrush(palette().highlightedText());
    malarz.drawPolygon(QPolygonF({{-ramie, -ramie / 2}, {ramie, -ramie / 2}, {0, ramie}}).translated(srodek));
}

QRect tClick::Naroznik(int bok) const {
    const auto* linia = qobject_cast<const QLineEdit*>(parentWidget());
    const int ramka = linia && linia->hasFrame() ? 2 : 0;
    // In a framed line edit 200 wide, a side of 16 gives x = 200 - 2 - 16 = 182 and y = 2.
    return {parentWidget()->width() - ramka - bok, ramka, bok, bok};
}

void tClick::UstawPozycje(bool powiekszony) {
    setGeometry(Naroznik(powiekszony ? duzyBok : bok_));
}

void tClick::KrokMrugania() {
    // The count must be positive on entry, which Mrugaj() ensures.
    if (--pozostaleKroki_ == 0)
        mruganie_.stop();
    else
        mruganie_.start(Zgaszony() ? czasPrzerwy : czasSwiecenia);
    update();
}

void UtworzPrzyciskTClick(QWidget& obszar, tClick*& przycisk, std::function<void()> klikniecie,
                          const QString& podpowiedz) {
    // The pointer must be null before the first call. Later calls renew the hint and show the
    // button, but the first klikniecie stays connected.
    if (!przycisk) {
        przycisk = new tClick(obszar);
        QObject::connect(przycisk, &tClick::clicked, przycisk, std::move(klikniecie));
    }
    przycisk->setToolTip(podpowiedz);
    przycisk->show();
}

void PrzyciskSlownika(QWidget& obszar, tClick*& przycisk, std::function<void()> klikniecie) {
    UtworzPrzyciskTClick(obszar, przycisk, std::move(klikniecie), "Otwiera słownik [F2 lub F4]");
}
