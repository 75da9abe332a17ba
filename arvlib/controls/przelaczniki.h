#pragma once

#include <QCheckBox>
#include <QRadioButton>

#include <functional>

/// Answers whether the change is allowed.
using TPrzedClickEvent = std::function<bool()>;

/// A check box that asks its owner before every change by mouse or Space. An allowed change happens at the
/// press and is reported by clicked(); a refused one is not reported at all.
class TCheckBoxARV : public QCheckBox {
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

    TPrzedClickEvent PrzedClick;

protected:
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    void PrzelaczZaZgoda();
};

/// A check box or radio button whose caption wraps to the width that it is given, with the mark by the first line.
template <class Przycisk>
class ZZawijaniem : public Przycisk {
public:
    explicit ZZawijaniem(const QString& napis = {}, QWidget* rodzic = nullptr);

    /// On at first.
    bool MultiLine() const { return this->sizePolicy().hasHeightForWidth(); }
    void SetMultiLine(bool wielowierszowy);

    QSize minimumSizeHint() const override;
    int heightForWidth(int szerokosc) const override;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    bool hitButton(const QPoint& punkt) const override { return this->rect().contains(punkt); }

private:
    QSize RozmiarDlaSzerokosci(int szerokosc) const;
    QRect PierwszyWiersz() const;
};

using TARVCheckBox = ZZawijaniem<QCheckBox>;
using TARVRadioButton = ZZawijaniem<QRadioButton>;
