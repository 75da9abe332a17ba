#pragma once

#include "platform/real.h"

#include <QLineEdit>

/// A line edit that holds a number: plain for editing while it has the focus, formatted otherwise.
/// With NumEdit off it holds a text. In both modes it refuses, with a beep, what cannot be stored.
class TCustomNumEdit_old : public QLineEdit {
    Q_OBJECT

public:
    explicit TCustomNumEdit_old(QWidget* rodzic = nullptr);

    bool BeepOnError = true;

    bool NumEdit() const { return liczbowy_; }
    void SetNumEdit(bool liczbowy);

    /// Follows the text while it is being typed; 0 while that is no number.
    Real Value() const;
    /// Clamps it, and rounds it to the decimal places.
    void SetValue(Real wartosc);

    /// Equal bounds, as at first, mean none.
    void UstawZakres(Real minValue, Real maxValue);
    void SetDecimalPlaces(int miejsca);
    /// Zero shows as an empty edit; on at first.
    void SetZeroEmpty(bool pusteZero);
    /// See FormatujWedlugWzorca; empty shows the text as it is edited.
    void SetDisplayFormat(const QString& wzorzec);
    /// Of the formatted number; right at first.
    void SetAlignment(Qt::Alignment wyrownanie);

    /// What the person sees now.
    QString TekstWyswietlany() const;

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void focusOutEvent(QFocusEvent* zdarzenie) override;
    void paintEvent(QPaintEvent* zdarzenie) override;

    /// The text is not the one made from the value.
    bool Wpisywany() const { return liczbowy_ && text() != TekstWartosci(wartosc_); }
    Real WartoscPamietana() const { return wartosc_; }

    virtual bool IsValidChar(const QString& znak) const;
    virtual Real WartoscTekstu() const;
    /// The last step for a value that is read or set.
    virtual Real Dopasuj(Real wartosc) const;
    /// The focus has gone to another control.
    virtual void Opuszczony();

private:
    QString TekstWartosci(Real wartosc) const;
    bool PokazujeFormat() const { return liczbowy_ && !hasFocus() && !Wpisywany(); }
    void OdswiezTekst();
    void Odmow() const;

    bool liczbowy_ = true;
    Real wartosc_ = 0;
    Real minValue_ = 0;
    Real maxValue_ = 0;
    int miejsca_ = 2;
    bool pusteZero_ = true;
    QString wzorzec_ = ",0.00";
    Qt::Alignment wyrownanie_ = Qt::AlignRight;
};

/// The same, showing złoty until it is given another format.
class TCurrencyEdit_old : public TCustomNumEdit_old {
    Q_OBJECT

public:
    explicit TCurrencyEdit_old(QWidget* rodzic = nullptr) : TCustomNumEdit_old(rodzic) {
        SetDisplayFormat("zł,0.00;-zł,0.00");
    }
};
