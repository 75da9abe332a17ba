#pragma once

#include "contract/pole.h"
#include "formdoc/notatki/notatki.h"

#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;
class TFormularz;
class TWyborPola;
class tEdit_formul;

/// Edits a document's notes, one field at a time. A note is stored when the person turns to another or accepts.
class Tform_nota : public QDialog {
    Q_OBJECT

public:
    explicit Tform_nota(QWidget* rodzic);

    /// Once, before all else. It shows the note on the whole form.
    void UstawFormularz(TFormularz& formularz);
    /// Off, the notes can only be read.
    void UstawEdycje(bool edycja);

    /// Stores the note that was shown before. Field 0 is the whole form.
    void PokazPole(TNrPola klucz);
    /// The field that the box names.
    TNrPola BiezacePole() const;

    /// A taxpayer's note is offered as one for all documents.
    void UstawTypNotatki(tZakresNotatki zakres);
    tZakresNotatki TypNotatki() const;

    void done(int wynik) override;

private:
    void ZbudujOkno();
    QLayout* ZbudujPrzyciskiNotatki();
    void PokazNotatke(TNrPola klucz);
    void PokazNazwePola();
    void PokazListe();
    tNotatka WpisanaNotatka() const;
    void ZapiszNotatke();

    TFormularz* formularz_ = nullptr;
    TWyborPola* wyborPola_;
    tEdit_formul* tekst_;
    QGroupBox* typ_;
    QRadioButton* tylkoTen_;
    QRadioButton* wszystkie_;
    QPushButton* usun_;

    TNrPola pole_;
    tNotatka pokazana_; ///< what the controls were given, to tell what the person changed
};
