#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

class QPageLayout;
class QPainter;
class QPrinter;

/// A failure of printing, with the text for the person.
class EPrinter : public std::runtime_error {
public:
    explicit EPrinter(const QString& tekst) : std::runtime_error(tekst.toStdString()) {}

    QString Tekst() const { return QString::fromUtf8(what()); }
};

inline constexpr char drukarkaNiesprawna[] = "Wybrana drukarka nie jest sprawna";

/// Draws one sheet, in tenths of a millimetre from the paper's corner. It may be called as late as the job's end.
using tMalarzKartki = std::function<void(QPainter&)>;

/// Where the sheets of one print-out go. Failures are EPrinter; what was not handed over when the object is
/// destroyed is dropped.
class tWyjscie {
public:
    virtual ~tWyjscie() = default;

    /// All the sheets of a job are of one paper and orientation.
    virtual void DodajKartke(const QPageLayout& papier, const tMalarzKartki& malarz) = 0;
    virtual void ZakonczZadanie() {}
    /// After the print-out's last job.
    virtual void Zamknij() {}
};

/// A queue of the printing system, which gets each job as it ends.
std::unique_ptr<tWyjscie> WyjscieDoKolejki(QPrinter& drukarka);

/// One file for all the jobs of a print-out. It appears, or replaces an older one, only when it is complete.
std::unique_ptr<tWyjscie> WyjscieDoPdf(const QString& plik, const QString& tytul);
