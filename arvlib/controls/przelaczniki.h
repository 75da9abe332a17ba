#pragma once

#include <QCheckBox>

#include <functional>

/// A check box that asks its owner before every change by mouse or Space. An allowed change happens at the
/// press and is reported by clicked(); a refused one is not reported at all.
class TCheckBoxARV : public QCheckBox {
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

    /// Answers whether the change is allowed.
    std::function<bool()> PrzedClick;

protected:
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    void PrzelaczZaZgoda();
};
