#pragma once

#include "formwin/edycja/panel_pola.h"

#include <QList>

#include <functional>

class tEdit_formul;

/// Covers a printed field with its editor or, where the field is worked out from sub-fields, with a stack
/// of one-line editors, one for each. On their left stand their accessible names, as the page prints none.
class TPanelEdytora : public TPanelPola {
public:
    /// `przygotuj` is shown every editor as it is made.
    TPanelEdytora(QWidget* rodzic, std::function<void(tEdit_formul&)> przygotuj);

    /// The fields of the rows from the top; the buttons stand in the row of `biezace`.
    void UstawPola(const QList<TNrPola>& pola, TNrPola biezace);
    const QList<TNrPola>& Pola() const { return pola_; }

    /// The editor of that field's row, and the current one for a field that has no row.
    tEdit_formul& Edytor(TNrPola pole) const;

    void Uloz(const QRect& pole, int iloscLinii) override;
    QWidget& Kontrolka() const override;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    void DodajEdytor();
    /// 0 for a single editor.
    int SzerokoscNazw() const;

    std::function<void(tEdit_formul&)> przygotuj_;
    QList<tEdit_formul*> edytory_; ///< those beyond the fields are hidden, and kept for the next stack
    QList<TNrPola> pola_;
    qsizetype biezacy_ = 0;
};
