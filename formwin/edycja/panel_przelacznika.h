#pragma once

#include "formwin/edycja/panel_pola.h"

class TCheckBoxARV;

/// Covers one printed tick box with a live one of the same size. The buttons stand on its left,
/// where they hide no caption.
class TPanelPrzelacznika : public TPanelPola {
public:
    explicit TPanelPrzelacznika(QWidget* rodzic);

    TCheckBoxARV& Przelacznik() const { return *przelacznik_; }

    void Uloz(const QRect& pole, int iloscLinii) override;
    QWidget& Kontrolka() const override;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    class TKratka;

    TCheckBoxARV* przelacznik_;
};
