#pragma once

#include "arvlib/controls/okna.h"

#include <QFrame>

#include <functional>
#include <optional>

class QAbstractScrollArea;

/// The magnifier: a white panel on a view's viewport that follows the held mouse and scrolls the view at its edges.
class TLupa : public QFrame {
    Q_OBJECT

public:
    explicit TLupa(QAbstractScrollArea& widok);

    /// Draws the contents, in the panel's own coordinates. Without it the panel says "Proszę czekać !".
    std::function<void(QPainter& malarz)> RysujZawartosc;

    /// Takes over a press that began on the viewport: until the button is released, the viewport gets no
    /// mouse moves, nor the release itself.
    void ZacznijPrzeciaganie(QPoint punktEkranu);

signals:
    /// The button was released. Hide the panel or delete it later, not at once.
    void Puszczona();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    bool event(QEvent* zdarzenie) override;
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    bool ObsluzPrzeciaganie(const QEvent& zdarzenie);
    void Przesun(QPoint punktEkranu);

    QAbstractScrollArea& widok_;
    QPoint ostatniPunkt_;
    std::optional<KursorNaCzas> przeciaganie_;
};
