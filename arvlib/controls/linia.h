#pragma once

#include <QColor>
#include <QWidget>

/// A decorative line across its bounds: level when 1 pixel high, upright when 1 pixel wide, else diagonal.
class TAdvLine : public QWidget {
public:
    using QWidget::QWidget;

    void SetColor(const QColor& kolor);
    /// Draws the other diagonal, from the top right corner.
    void SetOdbicie(bool odbicie);

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    QColor kolor_ = Qt::black;
    bool odbicie_ = false;
};
