#pragma once

#include "formwin/print/opcje_wydruku.h"

#include <QDialog>

class QSpinBox;

/// Prints lines at the edges of what the printer can reach and takes the margins measured on them.
class Tform_testMarginesow : public QDialog {
    Q_OBJECT

public:
    explicit Tform_testMarginesow(QWidget* rodzic = nullptr);

    void UstawMarginesy(tMarginesy marginesy);
    tMarginesy DajMarginesy() const;

private:
    void DrukujLinie();

    QSpinBox* gorny_;
    QSpinBox* dolny_;
};
