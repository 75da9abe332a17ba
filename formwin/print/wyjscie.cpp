/*
 * Carries the sheets of a print-out to a printing queue or into a PDF file. Both outputs receive a
 * sheet as a drawing function and scale the painter so that it works in tenths of a millimetre.
 * The queue holds the functions until ZakonczZadanie and draws them all then; the PDF draws each
 * at once into memory and writes the file in Zamknij. Without those closing calls nothing comes
 * out, and failures reach the caller as EPrinter.
 */
#include "formwin/print/wyjscie.h"

#include "formwin/print/uklad_kartki.h"

#include <QBuffer>
#include <QLibrary>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <utility>

namespace {

/// Qt hands a job to CUPS without looking at the answer, so a refused job would pass for a printed one.
bool CupsOdrzucilZadanie() {
    constexpr int wersjaCups = 2;
    constexpr int pierwszyBladIpp = 0x0400;
    // Looked up at run time, so the program also runs where CUPS is absent; the job then counts as
    // accepted.
    const auto ostatniBlad = reinterpret_cast<int (*)()>(QLibrary::resolve("cups", wersjaCups, "cupsLastError"));
    return ostatniBlad && ostatniBlad() >= pierwszyBladIpp;
}

// The axes are scaled separately, as a device may differ in them. The restore matters because one
// painter serves all the sheets, and the scales would otherwise multiply.
void Maluj(QPainter& painter, const tMalarzKartki& malarz) {
    painter.save();
    painter.scale(double(painter.device()->logicalDpiX()) / jednostekNaCal,
                  double(painter.device()->logicalDpiY()) / jednostekNaCal);
    malarz(painter);
    painter.restore();
}

/// A job that Qt has begun cannot be taken back, so the sheets wait here until theirs is complete.
class tKolejka : public tWyjscie {
public:
    explicit tKolejka(QPrinter& drukarka) : drukarka_(drukarka) {}

    void DodajKartke(const QPageLayout& papier, const tMalarzKartki& malarz) override {
        orientacja_ = papier.orientation();
        kartki_ << malarz;
    }

    void ZakonczZadanie() override {
        // A job without sheets sends nothing. The list is emptied as it is handed over, so the
        // next job starts without this one's sheets.
        if (!kartki_.isEmpty() && !(Sprawna() && Wyslij(std::exchange(kartki_, {}))))
            throw EPrinter(drukarkaNiesprawna);
    }

private:
    bool Sprawna() const {
        const QPrinterInfo stan = QPrinterInfo::printerInfo(drukarka_.printerName());
        return !stan.isNull() && stan.state() != QPrinter::Error;
    }

    bool Wyslij(const QList<tMalarzKartki>& kartki) {
        // The layout is set before the painter begins, so it holds from the first page. The full
        // page puts the origin at the paper's corner instead of the printable area's.
        drukarka_.setPageOrientation(orientacja_);
        drukarka_.setFullPage(true);
        QPainter painter;
        for (const tMalarzKartki& malarz : kartki) {
            // Beginning to paint already opens the first page, so newPage is called from the
            // second sheet on.
            if (!(painter.isActive() ? drukarka_.newPage() : painter.begin(&drukarka_)))
                return false;
            Maluj(painter, malarz);
        }
        return painter.end() && !CupsOdrzucilZadanie();
    }

    QPrinter& drukarka_;
    QPageLayout::Orientation orientacja_ = QPageLayout::Portrait;
    QList<tMalarzKartki> kartki_;
};

class tPlikPdf : public tWyjscie {
public:
    tPlikPdf(const QString& plik, const QString& tytul) : plik_(plik) {
        // Opened at once, so that a place that cannot be written to is reported before any sheet
        // is drawn.
        if (!plik_.open(QIODevice::WriteOnly))
            throw BladZapisu();
        bufor_.open(QIODevice::WriteOnly);
        pdf_.setTitle(tytul);
    }

    void DodajKartke(const QPageLayout& papier, const tMalarzKartki& malarz) override {
        pdf_.setPageLayout(QPageLayout(papier.pageSize(), papier.orientation(), {}));
        if (!(painter_.isActive() ? pdf_.newPage() : painter_.begin(&pdf_)))
            throw BladZapisu();
        Maluj(painter_, malarz);
    }

    void Zamknij() override {
        // With no sheet drawn, no file appears and an older one stays.
        if (!painter_.isActive())
            return;
        // The order matters: ending the painter completes the document in the buffer, and only a
        // full write is committed. A failure at any step leaves the older file in place.
        if (!painter_.end() || plik_.write(bufor_.data()) != bufor_.size() || !plik_.commit())
            throw BladZapisu();
    }

private:
    EPrinter BladZapisu() const { return EPrinter("Nie można zapisać wydruku do pliku:\n" + plik_.fileName()); }

    QSaveFile plik_;
    QBuffer bufor_; // the writer does not report a failed write, so it never writes to the disk itself
    // Members are destroyed from the last up, so the painter goes before the writer and the writer
    // before its buffer.
    QPdfWriter pdf_{&bufor_};
    QPainter painter_;
};

} // namespace

std::unique_ptr<tWyjscie> WyjscieDoKolejki(QPrinter& drukarka) {
    return std::make_unique<tKolejka>(drukarka);
}

std::unique_ptr<tWyjscie> WyjscieDoPdf(const QString& plik, const QString& tytul) {
    return std::make_unique<tPlikPdf>(plik, tytul);
}
