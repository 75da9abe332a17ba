#pragma once

#include "platform/real.h"

#include <QLineEdit>

#include <optional>

/// A line edit that holds a number: plain for editing while it has the focus, formatted otherwise.
/// With NumEdit off it holds a text. In both modes it refuses, with a beep, what cannot be stored.
class TEdycjaLiczby : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdycjaLiczby(QWidget* rodzic = nullptr);

    bool BeepOnError = true;

    bool NumEdit() const { return numEdit_; }
    void SetNumEdit(bool liczbowy);

    /// Follows the text while it is being typed; 0 while that is no number.
    Real Value() const;
    /// Clamps it, and rounds it to the decimal places.
    void SetValue(Real wartosc);

    QString GetText() const { return text(); }
    /// With NumEdit on it sets the value; a text that is no number changes nothing and answers false.
    bool SetText(const QString& tekst);

    Real MinValue() const { return minValue_; }
    Real MaxValue() const { return maxValue_; }
    /// Equal bounds, as at first, mean none.
    void UstawZakres(Real minValue, Real maxValue);

    int DecimalPlaces() const { return decimalPlaces_; }
    void SetDecimalPlaces(int miejsca);

    /// Zero shows as an empty edit; on at first.
    bool ZeroEmpty() const { return zeroEmpty_; }
    void SetZeroEmpty(bool pusteZero);

    /// See FormatujWedlugWzorca; empty shows the text as it is edited.
    QString DisplayFormat() const { return displayFormat_.value_or(DefaultDisplayFormat()); }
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
    bool Wpisywany() const { return numEdit_ && text() != TekstWartosci(wartosc_); }
    Real WartoscPamietana() const { return wartosc_; }

    virtual QString DefaultDisplayFormat() const { return ",0.00"; }
    virtual bool IsValidChar(const QString& znak) const;
    virtual Real WartoscTekstu() const;
    /// The last step for a value that is read or set.
    virtual Real Dopasuj(Real wartosc) const;
    /// The focus has gone to another control.
    virtual void Opuszczony();

private:
    QString TekstWartosci(Real wartosc) const;
    bool PokazujeFormat() const { return numEdit_ && !hasFocus() && !Wpisywany(); }
    /// Makes the text from the value.
    void DataChanged();
    void Odmow() const;

    bool numEdit_ = true;
    Real wartosc_ = 0;
    Real minValue_ = 0;
    Real maxValue_ = 0;
    int decimalPlaces_ = 2;
    bool zeroEmpty_ = true;
    std::optional<QString> displayFormat_;
    Qt::Alignment alignment_ = Qt::AlignRight;
};

/// The same, showing złoty until it is given another format.
class TEdycjaZlotych : public TEdycjaLiczby {
    Q_OBJECT

public:
    using TEdycjaLiczby::TEdycjaLiczby;

protected:
    QString DefaultDisplayFormat() const override { return "zł,0.00;-zł,0.00"; }
};
