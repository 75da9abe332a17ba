#pragma once

#include <QListWidget>

#include <functional>

/// A list whose rows may have tab stops or be drawn by its owner. Sorting, columns, selection modes and scrolling are
/// set as in any QListWidget.
class TRxCustomListBox0 : public QListWidget {
    Q_OBJECT

public:
    explicit TRxCustomListBox0(QWidget* rodzic = nullptr);

    /// The selection has the colour of a button while the focus is elsewhere.
    bool GraySelection = false;
    /// The least height of a row.
    int ItemHeight = 0;
    /// From one tab stop to the next, in quarters of a digit's width; 0 for none.
    int TabWidth = 0;

    /// Draws a row in place of its text. `wiersz` has its index, rectangle, state and colours.
    std::function<void(QPainter& malarz, const QStyleOptionViewItem& wiersz)> OnDrawItem;
    std::function<void(int wiersz, int& wysokosc)> OnMeasureItem;
    std::function<void(int wiersz, int& szerokosc)> OnGetItemWidth;

protected:
    virtual void RysujWiersz(QPainter& malarz, QStyleOptionViewItem wiersz) const;
    virtual QSize RozmiarWiersza(const QStyleOptionViewItem& wiersz) const;

private:
    class tRysownik;

    int OdstepTabulacji() const;
    void RysujZTabulacja(QPainter& malarz, const QStyleOptionViewItem& wiersz, const QString& tekst) const;
};
