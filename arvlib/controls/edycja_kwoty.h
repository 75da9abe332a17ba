#pragma once

#include "arvlib/controls/edycja_liczby.h"

#include <QColor>

#include <functional>

class tClick;

/// Answers whether the text is accepted.
using TValidateEvent = std::function<bool()>;
using tDajKwoteEvent = std::function<Real()>;
using TGetHint = std::function<void(QString& podpowiedz)>;

/// A formula's value; 0 when it has none, and then BladWzoru tells why.
Real ObliczWartoscWzoru(const QString& wzor);

/// The amount edit. It takes a formula as well as a number, and cannot be left while that is wrong.
class TARVCurrEdit : public TEdycjaZlotych {
    Q_OBJECT

public:
    explicit TARVCurrEdit(QWidget* rodzic = nullptr);

    /// Values are cut to whole złoty.
    bool ObcinanieGroszy = false;
    /// Asked before a changed text is accepted; false keeps the person in the edit.
    TValidateEvent OnValidate;

    /// Opens the owner's adding dialog. With it the edit gets a corner button, which F2 and F4 press.
    std::function<void()> OnSumator;
    /// That dialog's total. An edit whose value is this total, and not zero, is read-only.
    tDajKwoteEvent OnObliczSume;
    TGetHint OnGetClickHint;

    /// The normal background.
    QColor Color() const { return kolorNormalny_; }
    void SetColor(const QColor& kolor);
    /// The background is yellow while the edit is empty or zero.
    bool ColorZero() const { return colorZero_; }
    void SetColorZero(bool wlaczony);

    /// The value; from now on the text counts as unchanged.
    Real WartoscZatwierdzona();

    /// Turns what was typed into the value. When that fails it tells why, takes the focus and answers false.
    bool SprawdzWzor();
    /// SprawdzWzor for each edit of a dialog. Call it before accepting, which a shortcut does without leaving the edit.
    static bool SprawdzWszystkie(const QWidget& okno);

    void SprawdzSume();

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void focusInEvent(QFocusEvent* zdarzenie) override;
    bool focusNextPrevChild(bool nastepny) override;

    bool IsValidChar(const QString&) const override { return true; }
    Real WartoscTekstu() const override { return ObliczWartoscWzoru(text()); }
    Real Dopasuj(Real wartosc) const override;
    void Opuszczony() override;

private:
    QString BladTekstu() const;
    void OdswiezKolor();
    void PokazPrzyciskSumatora();
    void OtworzSumator();

    QColor kolorNormalny_;
    bool colorZero_ = false;
    bool zmiana_ = false;
    bool pokazujeBlad_ = false;
    tClick* przyciskSumatora_ = nullptr;
};
