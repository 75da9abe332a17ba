#pragma once

#include <QColor>
#include <QFont>
#include <QGroupBox>

enum class TFrameType { ftDefault, ftNone };

/// How the caption of a TARVGroupBox looks; at first, white on a grey bar across the box.
struct TCaptionParams {
    bool StretchWidth = true; ///< off: the caption's box is as wide as its text
    /// A caption that is neither stretched nor framed has no box.
    TFrameType FrameType = TFrameType::ftDefault;
    QColor Color{0x80, 0x80, 0x80};
    QFont Font;
    QColor FontColor = Qt::white;
    // Switching one of these on takes the group's value once. It goes off again when the two values part.
    bool ParentFont = false;
    bool ParentColor = false;
    bool ParentFrameType = true;
    int Position = 0; ///< pixels down from the group's top
};

/// A group on a light background of its own, whose caption stands in a box at its top.
class TARVGroupBox : public QGroupBox {
public:
    TARVGroupBox(const QString& napis, const QColor& tlo, QWidget* rodzic = nullptr);

    TFrameType FrameType() const { return ramka_; }
    void SetFrameType(TFrameType ramka);
    const TCaptionParams& CaptionParams() const { return napis_; }
    void SetCaptionParams(TCaptionParams napis);

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    QColor tlo_;
    TFrameType ramka_ = TFrameType::ftDefault;
    TCaptionParams napis_;
};
