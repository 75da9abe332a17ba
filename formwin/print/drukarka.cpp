/*
 * Keeps one printer object for the whole program, which sends sheets either to a print queue or to
 * a PDF file. WykonajWydruk runs a job: it checks that no other is under way, opens the output,
 * lets the callback draw its sheets through NewPage and closes the output. The Qt driver is
 * created on first need and again when another printer is selected, and its paper and margins then
 * come from a stored profile. Margins are kept for upright paper and turned only when a sheet or a
 * dialog needs them.
 */
#include "formwin/print/drukarka.h"

#include "formwin/print/profil_drukarki.h"
#include "platform/message_box.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeView>

#include <algorithm>

namespace {

constexpr char portKolejki[] = "CUPS:";
constexpr char portPliku[] = "FILE:";
constexpr int dlugoscTytulu = 31;
/// In characters.
constexpr int szerokoscNazwy = 30;
constexpr int zapasOkna = 60;

std::unique_ptr<TPrinter> drukarka;

/// Qt's own dialog opens too narrow for the size, kind and date of a file: its list gets room for them all.
void OdslonKolumny(QFileDialog& okno) {
    // Found by the object name it has in Qt's own dialog. Where there is no such list, the dialog
    // keeps its size.
    auto* lista = okno.findChild<QTreeView*>("treeView");
    if (!lista)
        return;
    const QFontMetrics miara(lista->font());
    // A sample with two digits in the day, month, hour and minute, so that real dates fit in its
    // width.
    const QString data =
        QLocale::system().toString(QDateTime(QDate(2000, 12, 31), QTime(23, 59)), QLocale::ShortFormat);
    // The first entry is a number of characters and the others are pixels, in the order name,
    // size, kind, date. With an average character of 7 pixels the name column gets 30 * 7 = 210,
    // while the others get their text plus 21. A wider column heading wins over either.
    const int szerokosci[] = {szerokoscNazwy, miara.horizontalAdvance("999,99 KiB"), miara.horizontalAdvance("Folder"),
                              miara.horizontalAdvance(data)};
    int razem = 0;
    for (int kolumna = 0; kolumna < static_cast<int>(std::size(szerokosci)); ++kolumna) {
        const int naglowek = lista->header()->sectionSizeHint(kolumna);
        const int szerokosc = std::max(naglowek, kolumna == 0 ? miara.averageCharWidth() * szerokosci[0]
                                                              : szerokosci[kolumna] + miara.averageCharWidth() * 3);
        lista->header()->resizeSection(kolumna, szerokosc);
        razem += szerokosc;
    }
    // The places on the left and the frame take what the list leaves.
    const auto* miejsca = okno.findChild<QWidget*>("sidebar");
    const int obok = miejsca ? miejsca->sizeHint().width() : 0;
    // The dialog is only ever widened here.
    okno.resize(std::max(okno.width(), razem + obok + zapasOkna), okno.height());
}

QString ZapytajOPlik(QWidget* rodzic, const QString& propozycja) {
    const QDir dokumenty(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QFileDialog okno(rodzic, "Wydruk do pliku PDF", dokumenty.exists() ? dokumenty.path() : QDir::homePath(),
                     "Pliki PDF (*.pdf)");
    okno.setAcceptMode(QFileDialog::AcceptSave);
    okno.setDefaultSuffix("pdf");
    okno.selectFile(propozycja);
    OdslonKolumny(okno);
    // An empty string means that the question was cancelled; ZacznijWydruk relies on this.
    return okno.exec() == QDialog::Accepted ? okno.selectedFiles().value(0) : QString();
}

/// Turning the paper takes its top to the left, and back.
QMarginsF Obroc(const QMarginsF& marginesy, bool obroc) {
    // QMarginsF takes left, top, right, bottom. Margins of 10, 20, 30, 40 become 20, 10, 40, 30,
    // and a second turn restores them, so one function serves both directions.
    return obroc ? QMarginsF(marginesy.top(), marginesy.left(), marginesy.bottom(), marginesy.right()) : marginesy;
}

bool PokazOknoKolejki(QPrinter& sterownik, QWidget* wlasciciel) {
    QPrintDialog okno(&sterownik, wlasciciel);
    okno.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    okno.setWindowTitle("Parametry drukarki");
    // The dialog only sets the printer up, whatever its button says.
    if (const auto* przyciski = okno.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (QPushButton* drukuj = przyciski->button(QDialogButtonBox::Ok))
            drukuj->setText("Akceptuj");
    }
    return okno.exec() == QDialog::Accepted;
}

} // namespace

TPrinter::TPrinter() : PytanieOPlik(ZapytajOPlik) {}

TPrinter::~TPrinter() = default;

const QList<TPrinterDevice>& TPrinter::Printers() {
    // The system is asked once and the list is kept. The PDF entry is always appended, so the list
    // is not empty even without any queue.
    if (printers_.isEmpty()) {
        for (const QString& nazwa : QPrinterInfo::availablePrinterNames())
            printers_.append(TPrinterDevice{nazwa, portKolejki});
        printers_.append(TPrinterDevice{nazwaDrukarkiPdf, portPliku});
    }
    return printers_;
}

int TPrinter::IndexOf(const QString& device) {
    const auto pozycja = std::ranges::find(Printers(), device, &TPrinterDevice::Device);
    return pozycja == Printers().end() ? -1 : static_cast<int>(pozycja - Printers().begin());
}

int TPrinter::PrinterIndex() {
    if (index_ < 0) {
        // Nothing selected yet: the system's default printer is taken, or PDF when there is no
        // default in the list. PDF is always found, so the index passed on is valid.
        const int domyslna = IndexOf(QPrinterInfo::defaultPrinterName());
        SetPrinterIndex(domyslna >= 0 ? domyslna : IndexOf(nazwaDrukarkiPdf));
    }
    return index_;
}

void TPrinter::SetPrinterIndex(int index) {
    // A wrong index throws even during a job, whereas a valid change during a job is silently
    // ignored.
    if (index < 0 || index >= Printers().size())
        throw EPrinter("Printer index out of range");
    if (index == index_ || Printing())
        return;
    index_ = index;
    sterownik_ = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(Device().Device), QPrinter::HighResolution);
    if (Device().JestPdf())
        sterownik_->setOutputFormat(QPrinter::PdfFormat);
    sterownik_->setCollateCopies(false); // the even pass must meet its sheets in the order of the odd one
    WczytajProfil();
}

QPrinter& TPrinter::Sterownik() {
    // Called for its side effect: it selects a printer if none is selected, and that creates
    // sterownik_.
    PrinterIndex();
    return *sterownik_;
}

void TPrinter::UstawProfil(const QString& plik) {
    if (plik == profil_ || Printing())
        return;
    profil_ = plik;
    // Without a driver there is nothing to set up yet; SetPrinterIndex loads the profile when it
    // creates one.
    if (sterownik_)
        WczytajProfil();
}

void TPrinter::WczytajProfil() {
    const tProfilDrukarki profil = WczytajProfilDrukarki(profil_, Device().Device);
    // The paper is put upright first, because the minimum margins read below are stored in
    // marginesy_ as margins of upright paper.
    sterownik_->setPageOrientation(QPageLayout::Portrait);
    sterownik_->setPageSize(profil.Papier);
    // A value absent from the profile leaves the driver's own setting.
    if (profil.Dwustronnie)
        sterownik_->setDuplex(*profil.Dwustronnie);
    if (profil.Kolor)
        sterownik_->setColorMode(*profil.Kolor);

    QPageLayout papier = sterownik_->pageLayout();
    // The minimum margins are returned in the layout's units, so these must be millimetres before
    // they are read.
    papier.setUnits(QPageLayout::Millimeter);
    // The profile's margins come first. Without them PDF gets zero margins and a queue gets the
    // smallest that its printer allows.
    marginesy_ = profil.Marginesy.value_or(Device().JestPdf() ? QMarginsF() : papier.minimumMargins());
}

bool TPrinter::PokazUstawieniaSterownika(QWidget* wlasciciel) {
    QPrinter& sterownik = Sterownik();
    sterownik.setFullPage(false);
    sterownik.setPageOrientation(Papier(poziomo_).orientation());
    sterownik.setPageMargins(Obroc(marginesy_, poziomo_), QPageLayout::Millimeter);

    const bool przyjete = Device().JestPdf() ? QPageSetupDialog(&sterownik, wlasciciel).exec() == QDialog::Accepted
                                             : PokazOknoKolejki(sterownik, wlasciciel);
    if (przyjete)
        PrzyjmijUstawienia(sterownik);
    else if (!Device().JestPdf())
        sterownik.setPrinterName(Device().Device); // browsing the dialog's list already changes it
    return przyjete;
}

void TPrinter::PrzyjmijUstawienia(QPrinter& okna) {
    // The queue dialog can also switch the output to a file, and then the printer's name says
    // nothing about a queue. In that case, or for an unknown name, the selection stays.
    const int wybrana = okna.outputFormat() == QPrinter::NativeFormat ? IndexOf(okna.printerName()) : -1;
    if (wybrana >= 0)
        index_ = wybrana;
    const QPageLayout papier = okna.pageLayout();
    poziomo_ = papier.orientation() == QPageLayout::Landscape;
    // The orientation is read first, as it decides whether to turn the margins back. A landscape
    // page with left 20 and top 10 is stored as left 10 and top 20, and Papier reverses that.
    marginesy_ = Obroc(papier.margins(QPageLayout::Millimeter), poziomo_);
    ZapiszProfilDrukarki(profil_, Device().Device, {papier.pageSize(), marginesy_, okna.duplex(), okna.colorMode()});
}

QPageLayout TPrinter::Papier(bool poziomo) {
    const QPageSize rozmiar = Sterownik().pageLayout().pageSize();
    return {rozmiar, poziomo ? QPageLayout::Landscape : QPageLayout::Portrait, Obroc(marginesy_, poziomo),
            QPageLayout::Millimeter};
}

void TPrinter::SetPoziomo(bool poziomo) {
    if (poziomo != poziomo_)
        EndDoc();
    poziomo_ = poziomo;
}

int TPrinter::Copies() {
    return Sterownik().copyCount();
}

void TPrinter::SetCopies(int copies) {
    Sterownik().setCopyCount(copies);
}

int TPrinter::Rozdzielczosc() {
    const QList<int> mozliwe = Device().JestPdf() ? QList<int>() : QPrinterInfo(Sterownik()).supportedResolutions();
    // The highest resolution the printer offers, so 300, 600 and 1200 give 1200. For PDF, or when
    // none is listed, the driver's current one is used.
    return mozliwe.isEmpty() ? Sterownik().resolution() : std::ranges::max(mozliwe);
}

bool TPrinter::ZacznijWydruk(QWidget* rodzic, const QString& tytul, const QString& proponowanyPlik) {
    // Cleared at the start, or an earlier aborted job would make NewPage drop every sheet of this
    // one.
    aborted_ = false;
    if (!Device().JestPdf()) {
        // Only the queue gets a shortened title; the PDF output receives it whole.
        Sterownik().setDocName(tytul.left(dlugoscTytulu));
        wyjscie_ = WyjscieDoKolejki(Sterownik());
    } else if (const QString plik = PytanieOPlik(rodzic, proponowanyPlik); !plik.isEmpty()) {
        wyjscie_ = WyjscieDoPdf(plik, tytul);
    }
    return Printing();
}

void TPrinter::NewPage(const tMalarzKartki& malarz) {
    if (Printing() && !aborted_)
        wyjscie_->DodajKartke(Papier(poziomo_), malarz);
}

void TPrinter::EndDoc() {
    if (Printing() && !aborted_)
        wyjscie_->ZakonczZadanie();
}

void TPrinter::ZakonczWydruk() {
    // The output is moved into a local, so it is released on every way out, including an exception
    // from the calls below. After an abort it is dropped without being finished or closed.
    const std::unique_ptr<tWyjscie> wyjscie = std::move(wyjscie_);
    if (!wyjscie || aborted_)
        return;
    wyjscie->ZakonczZadanie();
    wyjscie->Zamknij();
}

TPrinter& Printer() {
    if (!drukarka) {
        drukarka = std::make_unique<TPrinter>();
        // Destroyed together with the application object; left to static destruction, the QPrinter
        // inside would outlive it.
        qAddPostRoutine([] { drukarka.reset(); });
    }
    return *drukarka;
}

bool PrinterAbortProc() {
    // Lets waiting events through, so that a request to cancel can arrive in the middle of a job.
    // False tells the caller to stop.
    QCoreApplication::processEvents();
    return !Printer().Aborted();
}

bool DrukarkaWolna() {
    if (!Printer().Printing())
        return true;
    platform::ShowMessage(
        {"Proszę poczekać na zakończenie wydruku innego formularza !", platform::MessageKind::Warning});
    return false;
}

tWynikWydruku WykonajWydruk(QWidget* rodzic, const QString& tytul, const QString& proponowanyPlik,
                            const std::function<void()>& kartki) {
    if (!DrukarkaWolna())
        return tWynikWydruku::Nieudany;
    try {
        // False here means that no output was opened, as when the question about the file was
        // cancelled, so there is nothing to close.
        if (!Printer().ZacznijWydruk(rodzic, tytul, proponowanyPlik))
            return tWynikWydruku::Odwolano;
        kartki();
        Printer().ZakonczWydruk();
        // The abort mark outlives ZakonczWydruk and is cleared only by the next ZacznijWydruk, so
        // it can still be read here.
        return Printer().Aborted() ? tWynikWydruku::Nieudany : tWynikWydruku::Wydrukowano;
    } catch (const EPrinter& blad) {
        // Aborting first makes ZakonczWydruk drop the output instead of finishing it. Both come
        // before the message, so the printer is already free while the error is on the screen.
        Printer().Abort();
        Printer().ZakonczWydruk();
        platform::ShowError(blad.Tekst());
        return tWynikWydruku::Nieudany;
    }
}
