#pragma once

#include "contract/pole.h"

#include <QDialog>

class QTreeWidget;
class TFormularz;

inline constexpr int pomocNotatek = 9018;

/// Lists a document's notes, one to a line, for the person to choose from.
class Tform_spisNotatek : public QDialog {
    Q_OBJECT

public:
    Tform_spisNotatek(QWidget* rodzic, const TFormularz& formularz, TNrPola zaznaczone);

    TNrPola WybranePole() const;

    /// Stays open while nothing is chosen.
    void accept() override;

private:
    QTreeWidget* listaNotatek_;
};
