#pragma once

#include <QWidget>

enum class TLEDColor { lcRed, lcGreen, lcYellow };

/// A small lamp, lit or dark; grey while disabled.
class TLED : public QWidget {
    Q_OBJECT

public:
    explicit TLED(QWidget* rodzic = nullptr);

    bool Lit() const { return swieci_; }
    void SetLit(bool swieci);
    TLEDColor Color() const { return kolor_; }
    void SetColor(TLEDColor kolor);

signals:
    /// It was lit, put out, given another colour, enabled or disabled.
    void OnChangeState();
    void OnClick();

protected:
    void changeEvent(QEvent* zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;
    void paintEvent(QPaintEvent* zdarzenie) override;

    virtual void Rysuj(QPainter& malarz) const;

private:
    QColor Barwa() const;

    bool swieci_ = false;
    TLEDColor kolor_ = TLEDColor::lcRed;
};
