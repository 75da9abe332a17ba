#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

/// Draws a picture, leaving out the pixels of one colour.
void RysujPrzezroczyscie(QPainter& painter, const QImage& obraz, QPoint polozenie, const QColor& kolor);

/// Shows a picture in its own size, with one colour transparent.
class TTranImage : public QWidget {
    Q_OBJECT

public:
    explicit TTranImage(QWidget* rodzic = nullptr);

    const QImage& BitMap() const { return obraz_; }
    void SetBitMap(const QImage& obraz);

    /// With an invalid colour the whole picture is drawn.
    QColor TransparentColor() const { return przezroczysty_; }
    void SetTransparentColor(const QColor& kolor);

    /// Whether the mouse last moved over a pixel that is drawn.
    bool CursorOverImage() const { return nadObrazem_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage obraz_;
    QColor przezroczysty_{Qt::lightGray};
    bool nadObrazem_ = false;
};
