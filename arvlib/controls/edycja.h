#pragma once

#include "arvlib/controls/edycja_kwoty.h"
#include "arvlib/controls/edycja_tekstu.h"

/// A field's line edit: a text with dictionary support or, after SetNumEdit(true), an amount.
class TARVEdit : public TARVCurrEdit, public EdycjaTekstu {
    Q_OBJECT

public:
    explicit TARVEdit(QWidget* rodzic = nullptr);
    ~TARVEdit() override;

    /// Asked before each change by the person (typing, deleting, pasting) and before the picker opens.
    TBooleanEvent OnEditPerrmit;

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void inputMethodEvent(QInputMethodEvent* zdarzenie) override;
    void contextMenuEvent(QContextMenuEvent* zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;
    void focusInEvent(QFocusEvent* zdarzenie) override;
    void focusOutEvent(QFocusEvent* zdarzenie) override;
    void Opuszczony() override;

private:
    QString TekstEdycji() const override { return text(); }
    Zakres Zaznaczenie() const override;
    void Zaznacz(Zakres zakres) override { setSelection(zakres.Od, zakres.Dlugosc()); }
    void Wstaw(const QString& tekst) override { insert(tekst); }
    bool CzyPrzyjmujeSlowa() const override { return !NumEdit() && !isReadOnly() && inputMask().isEmpty(); }
    bool CzyEdycjaDozwolona() override { return !OnEditPerrmit || OnEditPerrmit(); }
    QWidget& ObszarTekstu() override { return *this; }
};
