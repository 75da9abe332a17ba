#pragma once

#include "contract/pole.h"

#include <QComboBox>

class QFormLayout;
class TCustomFormul;

/// A box in which a field of a document is typed or chosen by its name.
class TWyborPola : public QComboBox {
public:
    /// Offers all fields of the document.
    TWyborPola(const TCustomFormul& formularz, const QString& nazwa, QWidget* rodzic);

    /// Adds a row with the label, this box and two arrows that step through it.
    void DodajDo(QFormLayout& uklad, const QString& etykieta);

    /// Leaves the box empty for a field that it does not offer.
    void Wybierz(TNrPola klucz);
    /// Without the blanks around it.
    QString Tekst() const { return currentText().trimmed(); }
    /// The entry that the text names, or -1.
    int Pozycja() const { return findText(Tekst(), Qt::MatchFixedString); }

private:
    void Przesun(int krok);

    const TCustomFormul& formularz_;
};
