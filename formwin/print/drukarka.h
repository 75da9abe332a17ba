#pragma once

#include "formwin/print/wyjscie.h"

#include <QList>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

/// The name of a CUPS queue has no blanks, so this one is never taken.
inline constexpr char nazwaDrukarkiPdf[] = "Plik PDF";

struct TPrinterDevice {
    QString Device;
    QString Port;

    bool JestPdf() const { return Device == nazwaDrukarkiPdf; }
};

/// The chosen printer and its running print-out. The printing system is not asked anything before a printer
/// is needed. Failures are EPrinter.
class TPrinter {
public:
    TPrinter();
    ~TPrinter();
    Q_DISABLE_COPY_MOVE(TPrinter)

    /// The system's printers, then the one that writes a PDF file.
    const QList<TPrinterDevice>& Printers();
    /// -1 when there is none of that name.
    int IndexOf(const QString& device);
    /// Before any choice, the system's default printer, or else the PDF one.
    int PrinterIndex();
    void SetPrinterIndex(int index);
    const TPrinterDevice& Device() { return Printers()[PrinterIndex()]; }

    /// The file that keeps each printer's paper, sides and colour; an empty name means WIN.INI.
    void UstawProfil(const QString& plik);
    /// The system's own set-up dialog, in which another printer may be chosen. True when it was accepted.
    bool PokazUstawieniaSterownika(QWidget* wlasciciel);

    /// The paper with the margins that the printer cannot reach.
    QPageLayout Papier(bool poziomo);
    bool Poziomo() const { return poziomo_; }
    /// A change ends the running job.
    void SetPoziomo(bool poziomo);
    int Copies();
    void SetCopies(int copies);
    /// Whether the printer makes the copies itself.
    bool RobiKopie() { return !Device().JestPdf(); }
    /// In dots per inch.
    int Rozdzielczosc();

    /// Begins a print-out, which may take several jobs. False when the person gave no name for the PDF file.
    bool ZacznijWydruk(QWidget* rodzic, const QString& tytul, const QString& proponowanyPlik);
    /// Adds a sheet to the running job, or begins one with it.
    void NewPage(const tMalarzKartki& malarz);
    /// Ends the job. The print-out goes on.
    void EndDoc();
    /// Nothing more of the print-out is printed, not even the running job.
    void Abort() { aborted_ = true; }
    /// Ends the last job and the print-out. Also after a failure the printer is free again.
    void ZakonczWydruk();

    bool Printing() const { return wyjscie_ != nullptr; }
    bool Aborted() const { return aborted_; }

    /// Asks where the PDF goes; an empty answer calls the print-out off.
    std::function<QString(QWidget* rodzic, const QString& propozycja)> PytanieOPlik;

private:
    QPrinter& Sterownik();
    void WczytajProfil();
    void PrzyjmijUstawienia(QPrinter& okna);

    QList<TPrinterDevice> printers_;
    int index_ = -1;
    QString profil_;
    std::unique_ptr<QPrinter> sterownik_;
    QMarginsF marginesy_; ///< of the upright paper, in millimetres
    bool poziomo_ = false;
    std::unique_ptr<tWyjscie> wyjscie_;
    bool aborted_ = false;
};

/// The program's one printer object, which lives as long as the application.
TPrinter& Printer();

/// Lets the person act while a job runs. False once the job is aborted.
bool PrinterAbortProc();

/// False, after a warning, while another print-out is under way.
bool DrukarkaWolna();

enum class tWynikWydruku {
    Wydrukowano,
    Odwolano, ///< the person gave no file name, so nothing began
    Nieudany, ///< failed or aborted
};

/// Runs `kartki` inside a print-out and ends it whatever happens. A failure is shown to the person.
tWynikWydruku WykonajWydruk(QWidget* rodzic, const QString& tytul, const QString& proponowanyPlik,
                            const std::function<void()>& kartki);
