#pragma once

#include "formdoc/stawki/tabele_stawek.h"

#include <QDialog>
#include <QList>

class QButtonGroup;
class QComboBox;
class TARVCurrEdit;

/// Shows and edits the social-insurance rates of a month, in the general table or in a taxpayer's own.
class Tform_stawkiZUS : public QDialog {
    Q_OBJECT

public:
    /// Taxpayer 0 has only the general table. A year or month of 0 is today's.
    Tform_stawkiZUS(tMiesiacRoku okres, int podatnik, int pracownik, QWidget* rodzic = nullptr);

    void accept() override;

signals:
    /// After "Zastosuj" as well as "Akceptuj".
    void Zapisano();

private:
    QLayout* WyborOkresu();
    QWidget* WyborTabeli(int podatnik);
    QLayout* SiatkaStawek();
    QWidget* NowaStawka(const QString& nazwa, bool srebrna);
    QWidget* Przyciski();

    void PokazStawki();
    void PokazWybor();
    /// False when an edit holds no number; the person has then been sent back to it.
    bool ZbierzZmiany();
    void PoZmianieOkresu();
    void PoZmianieTabeli(int rodzaj);
    bool Zapisz();

    TTabeleStawek tabele_;
    tMiesiacRoku okres_;
    QComboBox* listaLat_;
    QComboBox* listaMiesiecy_;
    QButtonGroup* rodzaje_;
    tRodzajTabeli rodzaj_ = tRodzajTabeli::Ogolna; ///< of the table shown
    QList<TARVCurrEdit*> stawki_;                  ///< each is named as its rate
};
