#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QStackedWidget;
class TWyborZalacznikow;
class TWyborZeznania;

/// The dialog that work begins with: it chooses a set, its return and the annexes, and opens their windows.
class Tform_otworz : public QDialog {
public:
    explicit Tform_otworz(QWidget* oknoGlowne);

    void accept() override;

private:
    QLayout* ZbudujPasekZestawu();
    QWidget* ZbudujZachete();
    QWidget* ZbudujPrzyciski();

    /// Counted from 1; 0 while none is chosen.
    int WybranyZestaw() const;
    void PoWyborzeZestawu();
    void PoWyborzeZeznania();

    QComboBox* spisZestawow_;
    TWyborZeznania* zeznanie_;
    TWyborZalacznikow* zalaczniki_;
    QStackedWidget* stronyZalacznikow_;
    QCheckBox* pit11_;
    QCheckBox* pit11Malzonka_;
};

/// Shows the dialog without blocking the main window; one that is open already only comes to the front.
QWidget* OtworzDialogOtwarcia(QWidget* oknoGlowne);
