#pragma once

#include <QLayout>
#include <QMap>

#include <memory>
#include <vector>

/// How many of the screen's pixels one of the stream's takes, across and down, with this widget's font.
QSizeF SkalaPlanszy(const QWidget& kontrolka);

/// Keeps controls in the places that the stream gives them, whatever the font and the size of the window: places
/// share the width in proportion, and where a control needs more height, all that lies below it moves down.
class TUkladPlanszy : public QLayout {
public:
    /// The caller adds this layout to another, or sets it on a widget, before adding controls.
    void Dodaj(QWidget* kontrolka, const QRect& miejsce);

    void addItem(QLayoutItem* element) override;
    int count() const override { return static_cast<int>(elementy_.size()); }
    QLayoutItem* itemAt(int indeks) const override;
    QLayoutItem* takeAt(int indeks) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int szerokosc) const override;
    void setGeometry(const QRect& obszar) override;

private:
    struct tElement {
        std::unique_ptr<QLayoutItem> Element;
        int Lewa = 0;
        int Prawa = 0;
        int Gora = 0;
        int Dol = 0;
    };

    int NaX(int x, int szerokosc) const { return static_cast<int>(qint64{x} * szerokosc / szerokosc_); }
    /// Where each top and bottom edge of the stream comes to lie.
    QMap<int, int> Krawedzie(int szerokosc) const;

    std::vector<tElement> elementy_; ///< by their bottom edges
    int szerokosc_ = 1;              ///< in the stream's pixels
};
