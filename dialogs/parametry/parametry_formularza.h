#pragma once

#include "formdoc/modul/param_formul.h"

#include <QDialog>
#include <QMap>

class QAbstractButton;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class TCustomFormul;

/// Shows how a document's form is displayed and printed. It changes nothing by itself: once it was accepted,
/// the caller hands the choices on with PrzeniesDo.
class Tform_paramFormul : public QDialog {
    Q_OBJECT

public:
    explicit Tform_paramFormul(const TCustomFormul& dokument, QWidget* rodzic = nullptr);

    void UstawKolor(int numer, tListaKolorow lista, QRgb kolor) { kolory_[lista][numer] = kolor; }
    /// 0 for a number that the list lacks.
    QRgb DajKolor(int numer, tListaKolorow lista) const { return kolory_[lista].value(numer); }

    /// The fonts, options and colours; all that is kept for each form.
    void PrzeniesDo(TParamFormul& param) const;
    /// In milliseconds; common to all forms.
    int DajCzasDlaLupy() const;

private:
    struct tOpisPrzelacznika;

    QWidget* StronaWyswietlania(const TCustomFormul& dokument);
    QLayout* CzcionkiIKolory(const TCustomFormul& dokument);
    QLabel* DodajWyborCzcionki(QGridLayout& siatka, int wiersz, const QString& nazwa, const QString& napis);
    QWidget* GrupaPrzekreslania(bool dostepna);
    QWidget* GrupaSposobuWyswietlania();
    QWidget* StronaObliczen(const TCustomFormul& dokument);
    QWidget* StronaInnych(int czasDlaLupy);
    QWidget* Przyciski();

    /// A check box or radio button that stands for one option.
    template <class Przycisk>
    Przycisk* NowyPrzelacznik(const tOpisPrzelacznika& opis);
    TParametryFormul DajParametry() const;
    int IloscKolorow() const { return static_cast<int>(kolory_[tListaKolorow::Biezace].size()); }
    void WybierzKolory();

    TParametryFormul poczatkowe_;
    QMap<TParametrFormul, QAbstractButton*> przelaczniki_;
    QLabel* czcionkaFormul_ = nullptr;
    QLabel* czcionkaPol_ = nullptr;
    QDoubleSpinBox* czasDlaLupy_ = nullptr;
    QMap<tListaKolorow, QMap<int, QRgb>> kolory_;
};
