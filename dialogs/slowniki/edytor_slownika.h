#pragma once

#include "arvlib/core/slownik.h"

#include <QDialog>

class QComboBox;
class QLayout;
class QLineEdit;
class TSiatkaSlow;

/// Picks a word from the dictionaries, and edits and imports their words. It works on a copy, which replaces
/// the dictionaries and is saved only when the dialog is accepted.
class Tform_edytorSlownika : public QDialog {
    Q_OBJECT

public:
    Tform_edytorSlownika(QWidget* rodzic, TARVDict& slownik);

    /// A name that is no loaded dictionary shows none.
    void UstawSlownik(const QString& nazwa);
    void UstawTekst(const QString& szukany);
    QString DajTekst() const;

    /// Below the control when there is room, else above it.
    void UstawPrzy(const QWidget& kontrolka);

    void accept() override;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QLayout* PanelSzukania();
    QWidget* PanelEdycji();
    void ZatwierdzSiatke();
    void WypelnijSiatke();
    void Wczytaj();

    TARVDict& slownik_;
    TARVDict roboczy_;
    QString pokazany_;
    QLineEdit* szukaj_;
    QComboBox* listaSlownikow_;
    TSiatkaSlow* siatka_;
    QList<QWidget*> przyciskiSiatki_;
};

/// The editors' ProcWyboruSlowa.
bool WybierzSlowo(QWidget& edytor, QString& tekst, const QString& nazwaSlownika);
