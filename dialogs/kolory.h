#pragma once

#include <QColor>
#include <QDialog>
#include <QMap>

class QComboBox;

enum class ListaKolorow { Standardowe = 1, Biezace = 2 };

/// Edits a form's numbered colours. Fill both lists, exec() it, and when it was accepted read the current list.
class Tform_kolory : public QDialog {
    Q_OBJECT

public:
    explicit Tform_kolory(QWidget* rodzic = nullptr);

    void UstawKolor(int numer, ListaKolorow lista, QRgb kolor);
    /// 0 for a number that the list lacks.
    QRgb DajKolor(int numer, ListaKolorow lista) const;

private:
    void WypelnijListe();
    /// Asks for a choice when none is made.
    bool JestWybor() const;
    int WybranyNumer() const;
    void Edytuj();
    void PrzywrocStandardowy();

    QComboBox* listaKolorow_;
    QMap<ListaKolorow, QMap<int, QRgb>> kolory_;
};
