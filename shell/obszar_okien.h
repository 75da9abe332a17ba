#pragma once

#include <QMdiArea>

class QLabel;

/// The inside of the main window: the form windows, or a banner while there are none.
class TObszarOkien : public QMdiArea {
public:
    explicit TObszarOkien(QWidget* rodzic);

    bool MaOkna() const;

    void UstawBaner(const QString& tekst);
    void UaktualnijBaner();

    void UlozKaskade();
    /// Lines up the minimized windows along the bottom edge.
    void UporzadkujIkony();
    void ZwinWszystkie();

private:
    QLabel* baner_;
};
