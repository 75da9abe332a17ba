#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class TARVCheckListBox;

struct tOpcjeListy {
    /// The index of the text that is selected at first; -1 for none.
    int Wybrany = -1;
    bool Sortowana = false;
    /// Any number of texts is ticked, in place of one being selected.
    bool ZKratkami = false;
};

/// Lets the person choose among texts.
class Tform_listaWyboru : public QDialog {
    Q_OBJECT

public:
    Tform_listaWyboru(QWidget* rodzic, const QString& tytul, const QStringList& teksty, tOpcjeListy opcje);

    /// Indices into the texts as they were given, however the list shows them.
    QList<int> DajWybrane() const;

    void accept() override;

private:
    TARVCheckListBox* listaTekstow_;
    bool zKratkami_;
};

/// Shows the list and answers DajWybrane; nothing when the person gave up.
QList<int> ListaWyboru(QWidget* rodzic, const QString& tytul, const QStringList& teksty, tOpcjeListy opcje);
