#pragma once

#include "arvlib/controls/edycja.h"
#include "arvlib/controls/edytor_pola.h"
#include "arvlib/controls/przelaczniki.h"
#include "contract/pole.h"

#include <functional>

struct tOpisKomponentu;

/// What a board's control shows of its field.
struct tStanPola {
    QString Tekst;
    bool Zaznaczone = false;
    QString Nazwa;
    QString Slownik;
    bool Pomijane = false; ///< it is calculated, and Tab passes over it
    bool Zablokowane = false;
};

/// A board's control that stands for a field or for one of its boxes.
class TKontrolkaPola {
public:
    Q_DISABLE_COPY_MOVE(TKontrolkaPola)

    QWidget& Kontrolka() const { return kontrolka_; }
    /// Field 0 for a control that is not bound.
    TNrPola Klucz() const { return IdPola(nrP_); }
    /// 0 for an edit.
    int NrPrz() const { return nrPrz_; }

    virtual void Pokaz(const tStanPola& stan) = 0;

    // These concern only what the person does, never Pokaz.
    std::function<bool()> CzyWolnoPisac = [] { return true; };
    std::function<void(const QString& tekst)> PoWpisaniu = [](const QString&) {};
    std::function<void(bool zaznaczony)> PoPrzelaczeniu = [](bool) {};

protected:
    TKontrolkaPola(QWidget& kontrolka, const tOpisKomponentu& opis);
    virtual ~TKontrolkaPola() = default;

private:
    QWidget& kontrolka_;
    quint16 nrP_;
    quint8 nrPrz_;
};

/// The edit of a one-line field. It holds even an amount as text, which the form window evaluates.
class TEdit_f : public TARVEdit, public TKontrolkaPola {
public:
    explicit TEdit_f(const tOpisKomponentu& opis);

    void Pokaz(const tStanPola& stan) override;
    /// Empty, not bare separators, when nothing is typed in a mask.
    QString Tekst() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void focusInEvent(QFocusEvent* zdarzenie) override;
    void focusOutEvent(QFocusEvent* zdarzenie) override;

private:
    void UstawTekst(const QString& tekst);
    void OdswiezWyglad();

    QString maska_;
    int maxDlugosc_;
    bool doPrawej_;
    bool fokusPozyczony_ = false; ///< to a menu or another window, in the middle of typing
    tStanPola stan_;
};

/// What a TEdit_f of the stream becomes when its field has several lines.
class TMemo_f : public tEdit_formul, public TKontrolkaPola {
public:
    explicit TMemo_f(const tOpisKomponentu& opis);

    void Pokaz(const tStanPola& stan) override;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void focusInEvent(QFocusEvent* zdarzenie) override;
    void focusOutEvent(QFocusEvent* zdarzenie) override;

private:
    void OdswiezWyglad();

    tStanPola stan_;
    bool pokazuje_ = false;
};

template <class Przycisk>
class TPrzelacznik_f : public Przycisk, public TKontrolkaPola {
public:
    explicit TPrzelacznik_f(const tOpisKomponentu& opis);

    void Pokaz(const tStanPola& stan) override;

protected:
    void focusInEvent(QFocusEvent* zdarzenie) override;
    void focusOutEvent(QFocusEvent* zdarzenie) override;

private:
    void OdswiezWyglad();

    bool pomijany_ = false;
};

using TCheckBox_f = TPrzelacznik_f<TARVCheckBox>;
using TRadioButton_f = TPrzelacznik_f<TARVRadioButton>;
