#pragma once

#include "formwin/print/wydruk_formul.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

/// The body of the print dialog: the preview, a control for each setting, and the buttons of the small dialogs.
class TPanelWydruku : public QWidget {
    Q_OBJECT

public:
    explicit TPanelWydruku(TWydrukFormul& wydruk, QWidget* rodzic = nullptr);

signals:
    /// While the second page's shift is being set, the dialog around the panel should take no input.
    void Zajety(bool zajety);

private:
    QLayout* WierszDrukarki();
    QLayout* Podglad();
    QWidget* GrupaWarstw();
    QWidget* GrupaRozmiaru();
    QWidget* GrupaUkladu();
    QWidget* GrupaPrzesuniec();
    QWidget* GrupaStron();

    QCheckBox* Kratka(const QString& nazwa, const QString& napis, TCoWWydruku opcja);
    QRadioButton* Wybor(const QString& nazwa, const QString& napis, TCoWWydruku opcja, bool odwrotnie = false);
    QSpinBox* Licznik(const QString& nazwa, tParametrWydruku parametr, const QString& przyrostek = {});
    QPushButton* Przycisk(const QString& nazwa, const QString& napis, void (TPanelWydruku::*dzialanie)());

    void TestujMarginesy();
    void WybierzKolory();
    void UstawSterownik();
    void UstawParametryDrukarki();
    void PowiekszPodglad();
    void KorygujWielkosc();
    void PrzesunDrugaStrone();

    TWydrukFormul& wydruk_;
};
