#pragma once

#include "contract/pole.h"

#include <QDialog>

class TCustomFormul;
class TWyborPola;

/// Asks which field to go to.
class Tform_idzDoPola : public QDialog {
    Q_OBJECT

public:
    explicit Tform_idzDoPola(QWidget* rodzic);

    void UstawFormularz(const TCustomFormul& formularz, TNrPola biezace);
    /// Field 0 for a name that is not on the list.
    TNrPola WybranePole() const;

private:
    TWyborPola* pole_;
};
