#pragma once

#include <QDialog>

/// Shows the income-tax scale of a year, as the program's INI file has it, with the amounts written as the form
/// writes its own: with spaces between thousands or without.
class Tform_strukPodDoch : public QDialog {
    Q_OBJECT

public:
    explicit Tform_strukPodDoch(int rok, bool odstepyTysiecy = true, QWidget* rodzic = nullptr);
};
