#pragma once

#include "contract/pole.h"

#include <QDialog>

class TCustomFormul;
class TWyborPola;

/// Asks which field to go to.
class Tform_idzDoPola : public QDialog {
    Q_OBJECT

public:
    Tform_idzDoPola(QWidget* rodzic, const TCustomFormul& formularz, TNrPola biezace);

    /// Field 0 for a name that is not on the list.
    TNrPola WybranePole() const;

private:
    const TCustomFormul& formularz_;
    TWyborPola* pole_;
};
