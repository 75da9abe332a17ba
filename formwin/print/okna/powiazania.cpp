/*
 * Ties widgets to the print engine in both directions: AktualizujKontrolki makes a widget read its
 * setting again, and the person's action on it writes to the engine. The bindings go through
 * SledzUstawienia, which fills the widget at once and again on that signal. The engine and the
 * widget are the two ends of a connection, so Qt drops it when either is destroyed and the
 * captured references are not used afterwards.
 */
#include "formwin/print/okna/powiazania.h"

#include <QAbstractButton>
#include <QSpinBox>

void SledzUstawienia(QWidget& kontrolka, TWydrukFormul& wydruk, const std::function<void()>& pokaz) {
    pokaz();
    QObject::connect(&wydruk, &TWydrukFormul::AktualizujKontrolki, &kontrolka, pokaz);
}

void PowiazOpcje(QAbstractButton& przycisk, TWydrukFormul& wydruk, TCoWWydruku opcja, bool odwrotnie) {
    SledzUstawienia(przycisk, wydruk,
                    [&przycisk, &wydruk, opcja, odwrotnie] { przycisk.setChecked(wydruk.Opcja(opcja) != odwrotnie); });
    // clicked comes from the person and not from setChecked, so showing a setting does not write
    // it back. With `odwrotnie`, checking the button stores false.
    QObject::connect(&przycisk, &QAbstractButton::clicked, &wydruk, [&wydruk, opcja, odwrotnie](bool zaznaczony) {
        wydruk.UstawOpcje(opcja, zaznaczony != odwrotnie);
    });
}

void PowiazParametr(QSpinBox& licznik, TWydrukFormul& wydruk, tParametrWydruku parametr) {
    SledzUstawienia(licznik, wydruk, [&licznik, &wydruk, parametr] {
        // Setting what is there already would rewrite the text under the person's fingers.
        const QSignalBlocker cisza(licznik);
        // The range goes in before the value, because a spin box clamps setValue to the range it
        // has.
        if (const tGranice granice = wydruk.GraniceParametru(parametr); licznik.maximum() != granice.Do)
            licznik.setRange(granice.Od, granice.Do);
        if (licznik.value() != wydruk.DajParametr(parametr))
            licznik.setValue(wydruk.DajParametr(parametr));
    });
    QObject::connect(&licznik, &QSpinBox::valueChanged, &wydruk,
                     [&wydruk, parametr](int wartosc) { wydruk.UstawParametr(parametr, wartosc); });
}

void UzaleznijOdOpcji(QWidget& kontrolka, TWydrukFormul& wydruk, TCoWWydruku opcja, bool odwrotnie) {
    SledzUstawienia(kontrolka, wydruk, [&kontrolka, &wydruk, opcja, odwrotnie] {
        kontrolka.setEnabled(wydruk.Opcja(opcja) != odwrotnie);
    });
}

TListaDrukarek::TListaDrukarek(TWydrukFormul& wydruk, QWidget* rodzic) : QComboBox(rodzic) {
    for (const TPrinterDevice& drukarka : Printer().Printers())
        addItem(drukarka.Device);
    SledzUstawienia(*this, wydruk, [this, &wydruk] { setCurrentIndex(wydruk.BiezacaDrukarka()); });
    // Rows stand in the order of Printers(), and the row number itself goes to the engine.
    // activated is not emitted by setCurrentIndex.
    connect(this, &QComboBox::activated, &wydruk, &TWydrukFormul::UstawDrukarke);
}
