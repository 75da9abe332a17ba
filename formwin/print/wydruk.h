#pragma once

class QWidget;
class TCustomFormul;
class TForm_WydrukFormul;

// How the rest of the program prints. A document has at most one print dialog at a time.

/// The print command: checks the document, asks what to do about its messages and opens its print dialog.
void DrukujFormularz(TCustomFormul* formularz);

/// Whether a print dialog of the document is open, shown or hidden behind a running job.
bool MaWydruk(const TCustomFormul* formularz);

/// Null when the document has none.
TForm_WydrukFormul* WydrukFormularza(const TCustomFormul* formularz);

/// Whether a job is under way. Never asks the printing system.
bool DrukarkaDrukuje();

struct tOtwarcieWydruku {
    QWidget* Rodzic = nullptr; ///< of the dialog and of its job
    bool Modalnie = false;
    int OdStrony = 0; ///< 0 leaves the page that the dialog would choose
    int DoStrony = 0;
};

/// Opens the dialog without checking the document. False when it has one already, when its window refuses
/// the value being typed, or when the dialog cannot be opened.
bool OtworzWydruk(TCustomFormul* formularz, const tOtwarcieWydruku& otwarcie);
bool OtworzWydrukOkna(TCustomFormul* formularz, QWidget* okno);

/// Frees the document's dialog, but never the document. False while its job is printing: the dialog then stays.
bool ZamknijWydrukFormularza(TCustomFormul* formularz);
