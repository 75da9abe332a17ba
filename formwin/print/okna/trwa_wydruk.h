#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

/// Shows what is being printed and lets the person stop it. It goes away with its job.
class Tform_TrwaWydruk : public QDialog {
    Q_OBJECT

public:
    enum class Tekst { Formularz = 1, Opis = 2, Drukarka = 3 };

    Tform_TrwaWydruk(QWidget* rodzic, std::function<void()> przerwij);

    void UstawTekst(Tekst ktory, const QString& tekst);
    void UstawStrone(int strona);
    void PokazPostep();
    /// Hides the window, and says so when the job was aborted.
    void Zakoncz();

    /// Only the button stops a job.
    void reject() override {}

private:
    void Przerwij();

    std::function<void()> przerwij_;
    QLabel* drukarka_;
    QLabel* formularz_;
    QLabel* opis_;
    QLabel* strona_;
    QPushButton* przycisk_;
    bool przerwano_ = false;
};

/// Brings the running job's window to the front.
void PokazTrwajacyWydruk();
