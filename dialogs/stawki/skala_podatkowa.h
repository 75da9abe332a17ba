#pragma once

#include <QDialog>

/// Shows the income-tax scale of a year, as the program's INI file has it.
class Tform_strukPodDoch : public QDialog {
    Q_OBJECT

public:
    explicit Tform_strukPodDoch(int rok, QWidget* rodzic = nullptr);
};
