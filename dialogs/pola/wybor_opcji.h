#pragma once

#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <vector>

class QLineEdit;
class QTreeWidget;

/// Picks one of the texts that a form offers for a field, from a tree that can be searched.
class Tform_wyborOpcji : public QDialog {
    Q_OBJECT

public:
    explicit Tform_wyborOpcji(QWidget* rodzic);

    /// The options are lines of text=value; each blank before the text puts it one level deeper.
    /// A line whose value begins with the character 2 gives the dialog's caption.
    void UstawOpcje(const QStringList& linie);
    void ZaznaczWartosc(const QString& wartosc);
    QString WybranaWartosc() const;

    /// Opens or shuts an item that has others under it, and stays open.
    void accept() override;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    struct tOpcja {
        QString Tekst;
        QString Wartosc;
        qsizetype Poziom = 0;
    };

    void BudujDrzewo();

    QLineEdit* szukaj_;
    QTreeWidget* lista_;
    QTimer zwlokaSzukania_;
    std::vector<tOpcja> opcje_;
    bool drzewo_ = false;
    QString zapamietana_; ///< stays while a search hides its item
};
