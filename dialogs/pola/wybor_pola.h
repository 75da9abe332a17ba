#pragma once

#include "contract/pole.h"

#include <QComboBox>

class QFormLayout;
class TCustomFormul;

/// A box in which a field of a document is typed or chosen by its name.
class TWyborPola : public QComboBox {
public:
    TWyborPola(const QString& nazwa, QWidget* rodzic);

    /// Offers all fields of the document.
    void UstawFormularz(const TCustomFormul& formularz);

    /// Adds a row with the label, this box and two arrows that step through it.
    void DodajDo(QFormLayout& uklad, const QString& etykieta);

    /// Leaves the box empty for a field that it does not offer.
    void Wybierz(TNrPola klucz);
    /// What the text names or numbers, offered or not; field 0 when it does neither. Without a document only a number
    /// will do.
    TNrPola Pole() const;
    /// The entry that the text names, or -1.
    int Pozycja() const { return findText(Tekst(), Qt::MatchFixedString); }

private:
    QString Tekst() const { return currentText().trimmed(); }
    void Przesun(int krok);

    const TCustomFormul* formularz_ = nullptr;
};
