#pragma once

#include <QGroupBox>

/// A light, framed group whose caption stands in white on a grey bar across its top.
class TARVGroupBox : public QGroupBox {
public:
    TARVGroupBox(const QString& napis, const QColor& tlo, QWidget* rodzic = nullptr);

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    QColor tlo_;
};
