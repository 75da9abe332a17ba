#pragma once

#include <QListWidget>

/// A dictionary's words, one in a row. After Edytuj the current row has an editor until the focus leaves the list.
class TSiatkaSlow : public QListWidget {
    Q_OBJECT

public:
    explicit TSiatkaSlow(QWidget* rodzic = nullptr);

    void UstawSlowa(const QStringList& slowa);
    /// The rows that are not empty.
    QStringList DajSlowa() const;
    QString BiezaceSlowo() const;

    /// Goes to the first row that begins so, if there is one.
    void Szukaj(const QString& poczatek);

    void Edytuj();
    /// Edits a row at the end, which starts with this text.
    void Dopisz(const QString& tekst);
    /// Empties the current row and edits it.
    void Usun();
    /// Takes the editor's text into its row.
    void ZakonczEdycje();

private:
    void DodajWiersz(const QString& slowo);
};
