#pragma once

#include "formdoc/schowek/schowek.h"

#include <QDialog>

class QFormLayout;
class QRadioButton;
class TWyborPola;

/// What the dialogs of the clipboard share: the choice of a range of fields.
class TOknoZakresu : public QDialog {
    Q_OBJECT

public:
    tZakresSchowka DajZakres() const;

    /// Stays open while the two boxes give no range.
    void accept() override;

protected:
    TOknoZakresu(QWidget* rodzic, const TCustomFormul& formularz, tZakresSchowka zakres);

    QFormLayout& Uklad() const { return *uklad_; }

private:
    const TCustomFormul& formularz_;
    QFormLayout* uklad_;
    TWyborPola* odPola_;
    TWyborPola* doPola_;
};

enum class tTrybKopiowania { Kopiuj, Wytnij };

class Tform_CopyToClip : public TOknoZakresu {
    Q_OBJECT

public:
    Tform_CopyToClip(QWidget* rodzic, const TCustomFormul& formularz, tZakresSchowka zakres, tTrybKopiowania tryb);

    bool ZNumeramiPol() const;

private:
    QRadioButton* zNumerami_;
};

class Tform_pasteFromClip : public TOknoZakresu {
    Q_OBJECT

public:
    Tform_pasteFromClip(QWidget* rodzic, const TCustomFormul& formularz, tZakresSchowka zakres,
                        const QStringList& zawartosc);
};
