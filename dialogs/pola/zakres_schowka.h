#pragma once

#include "formdoc/schowek/schowek.h"

#include <QDialog>

class QDialogButtonBox;
class QFormLayout;
class QPushButton;
class QRadioButton;
class TWyborPola;

enum class tKoniecZakresu { Od = 1, Do = 2 };

/// What the dialogs of the clipboard share: the choice of a range of fields.
class TOknoZakresu : public QDialog {
    Q_OBJECT

public:
    /// Offers the document's fields, with the whole form for the range: up to its last field as a person reads it.
    void UstawFormularz(const TCustomFormul& formularz);

    void UstawPole(tKoniecZakresu koniec, TNrPola klucz);
    TNrPola DajPole(tKoniecZakresu koniec) const;
    /// Up to the form's last field goes up to its end, where fields of higher numbers may stand before it.
    tZakresSchowka DajZakres() const;

    /// Stays open while the two boxes give no range.
    void accept() override;

protected:
    explicit TOknoZakresu(QWidget* rodzic);

    QFormLayout& Uklad() const { return *uklad_; }

private:
    TWyborPola& Wybor(tKoniecZakresu koniec) const { return koniec == tKoniecZakresu::Od ? *odPola_ : *doPola_; }

    QFormLayout* uklad_;
    TWyborPola* odPola_;
    TWyborPola* doPola_;
    TNrPola ostatnie_;
    TNrPola koniec_;
};

class Tform_CopyToClip : public TOknoZakresu {
    Q_OBJECT

public:
    explicit Tform_CopyToClip(QWidget* rodzic);

    /// It copies at first.
    void UstawTryb(bool wytnij);
    bool ZNumeramiPol() const;

private:
    QRadioButton* zNumerami_;
    QDialogButtonBox* przyciski_;
    QPushButton* pomoc_ = nullptr;
};

class Tform_pasteFromClip : public TOknoZakresu {
    Q_OBJECT

public:
    Tform_pasteFromClip(QWidget* rodzic, const QStringList& zawartosc);
};
