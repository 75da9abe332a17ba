#pragma once

#include "formwin/print/wydruk_formul.h"

#include <QComboBox>

class QAbstractButton;
class QSpinBox;

// Controls that show a setting of the engine and change it.

/// The button is checked while the option is on or, `odwrotnie`, while it is off.
void PowiazOpcje(QAbstractButton& przycisk, TWydrukFormul& wydruk, TCoWWydruku opcja, bool odwrotnie = false);
void PowiazParametr(QSpinBox& licznik, TWydrukFormul& wydruk, tParametrWydruku parametr);

/// The control is enabled while the option is on or, `odwrotnie`, while it is off.
void UzaleznijOdOpcji(QWidget& kontrolka, TWydrukFormul& wydruk, TCoWWydruku opcja, bool odwrotnie = false);

/// Runs `pokaz` now and after every change of the settings, for as long as the control lives.
void SledzUstawienia(QWidget& kontrolka, TWydrukFormul& wydruk, const std::function<void()>& pokaz);

class TListaDrukarek : public QComboBox {
    Q_OBJECT

public:
    explicit TListaDrukarek(TWydrukFormul& wydruk, QWidget* rodzic = nullptr);
};
