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
    /// Field 0 is the whole form.
    Tform_nota(QWidget* rodzic, TFormularz& formularz, TNrPola pole);

    /// Off, the notes can only be read.
    void UstawEdycje(bool edycja);

    void done(int wynik) override;

private:
    void ZbudujOkno();
    /// Stores the note that was shown before.
    void PokazPole(TNrPola klucz);
    void PokazNazwePola();
    void PokazListe();
    tNotatka WpisanaNotatka() const;
    void ZapiszNotatke();

    TFormularz& formularz_;
    TWyborPola* wyborPola_;
    tEdit_formul* tekst_;
    QGroupBox* typ_;
    QRadioButton* tylkoTen_;
    QRadioButton* wszystkie_;
    QPushButton* usun_;

    TNrPola pole_;
    tNotatka pokazana_; ///< what the controls were given, to tell what the person changed
};
