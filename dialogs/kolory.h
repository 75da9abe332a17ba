#pragma once

#include "formdoc/modul/param_formul.h"

#include <QColor>
#include <QDialog>
#include <QMap>

class QComboBox;

/// Edits a form's numbered colours. Fill both lists (the module's has the standard colours), exec() it, and when it was
/// accepted read the current list.
class Tform_kolory : public QDialog {
    Q_OBJECT

public:
    explicit Tform_kolory(QWidget* rodzic = nullptr);

    void UstawKolor(int numer, tListaKolorow lista, QRgb kolor);
    /// 0 for a number that the list lacks.
    QRgb DajKolor(int numer, tListaKolorow lista) const;

private:
    void WypelnijListe();
    /// Asks for a choice when none is made.
    bool JestWybor() const;
    int WybranyNumer() const;
    void Edytuj();
    void PrzywrocStandardowy();

    QComboBox* listaKolorow_;
    QMap<tListaKolorow, QMap<int, QRgb>> kolory_;
};
