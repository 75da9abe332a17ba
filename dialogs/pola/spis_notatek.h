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
    explicit Tform_spisNotatek(QWidget* rodzic);

    void UstawFormularz(const TFormularz& formularz);
    void ZaznaczPole(TNrPola klucz);
    /// Field 0 also when no line is chosen.
    TNrPola WybranePole() const;

    /// Stays open while nothing is chosen.
    void accept() override;

private:
    QTreeWidget* listaNotatek_;
};
