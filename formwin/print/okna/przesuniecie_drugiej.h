#pragma once

#include <QDialog>

class QSpinBox;

/// Moves the second page of a double sheet. It is not modal, so that the preview behind it can follow.
class Tform_przes2 : public QDialog {
    Q_OBJECT

public:
    explicit Tform_przes2(QWidget* rodzic = nullptr);

    /// Right and down, in millimetres.
    void UstawPrzesuniecie(QPoint przesuniecie);
    QPoint DajPrzesuniecie() const;

signals:
    /// "Zastosuj" or "Akceptuj" was pressed.
    void WynikPrzesuniecia(QPoint przesuniecie);

private:
    QSpinBox* edit_przesX_;
    QSpinBox* edit_przesY_;
};
