#pragma once

#include <QColor>
#include <QGroupBox>

enum class TFrameType { ftDefault, ftNone };

/// How the caption of a TARVGroupBox looks; at first, white on a grey bar across the box.
struct TCaptionParams {
    bool StretchWidth = true; ///< off: the caption's box is as wide as its text
    /// A caption that is neither stretched nor framed has no box.
    TFrameType FrameType = TFrameType::ftDefault;
    QColor Color{0x80, 0x80, 0x80};
    QColor FontColor = Qt::white;
};

/// A group on a light background of its own, whose caption stands in a box at its top.
class TARVGroupBox : public QGroupBox {
public:
    TARVGroupBox(const QString& napis, const QColor& tlo, QWidget* rodzic = nullptr);

    void SetFrameType(TFrameType ramka);
    void SetCaptionParams(const TCaptionParams& napis);

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    QColor tlo_;
    TFrameType ramka_ = TFrameType::ftDefault;
    TCaptionParams napis_;
};
