#pragma once

#include <QDialog>
#include <QFrame>
#include <QPixmap>
#include <QPointer>

class TWydrukFormul;

/// Shows the first sheet of an engine's range as it will come out of the printer.
class TWidokWydruku : public QFrame {
    Q_OBJECT

public:
    explicit TWidokWydruku(TWydrukFormul& wydruk, QWidget* rodzic = nullptr);

    QSize sizeHint() const override;

    /// Draws the sheet anew; otherwise a kept picture of it is shown.
    void Odswiez();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap Narysuj(QSize piksele) const;

    QPointer<TWydrukFormul> wydruk_;
    QPixmap obraz_;
};

/// The preview on the whole screen, until a key or a mouse button is pressed.
class TForm_widokWydruku : public QDialog {
    Q_OBJECT

public:
    explicit TForm_widokWydruku(TWydrukFormul& wydruk, QWidget* rodzic = nullptr);

protected:
    void keyPressEvent(QKeyEvent*) override { accept(); }
    void mousePressEvent(QMouseEvent*) override { accept(); }
};
