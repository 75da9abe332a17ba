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
    /// Asks the person to turn the printed sheets over, with the question beside this window rather than over it.
    bool CzekajNaOdwrocenie();
    /// Hides the window, and says so when the job was aborted.
    void Zakoncz();

    /// Only the button stops a job.
    void reject() override {}

private:
    void Przerwij();
    /// Moves the window above the rectangle, or below it where the screen has no room above.
    void Odsun(const QRect& zakryte);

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
