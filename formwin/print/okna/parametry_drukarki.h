/*
 * Declares a dialog that takes a set of driver options, holds it in two check boxes and gives it
 * back.
 */
#pragma once

#include "formwin/print/opcje_wydruku.h"

#include <QDialog>

class QCheckBox;

class Tform_parametryDrukarki : public QDialog {
    Q_OBJECT

public:
    explicit Tform_parametryDrukarki(QWidget* rodzic = nullptr);

    void UstawOpcje(tOpcjeSterownika opcje);
    tOpcjeSterownika DajOpcje() const;

private:
    QCheckBox* postScript_;
    QCheckBox* profilDomyslny_;
};
