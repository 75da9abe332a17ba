#pragma once

#include "contract/pole.h"

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QMdiArea;
class QMenuBar;
class QWidget;
class TCustomFormul;
class TOknoFormularza;
class TZestawFormul;

// The form windows as the rest of the program sees them. Every routine here accepts a pointer to a
// document or window that is no longer live, and then does nothing.

/// What the main window lends to the form windows.
struct tRamaOkien {
    QMdiArea* Obszar = nullptr;
    QMenuBar* PasekMenu = nullptr;
    /// A hidden action of the bar. The active form window's menu stands in its place, under its text.
    QAction* MiejsceMenu = nullptr;
};

/// Called once by the main window; the three are forgotten as they are destroyed.
void UstawRameOkien(const tRamaOkien& rama);

/// Tells what happens to the form windows.
class TZdarzeniaOkien : public QObject {
    Q_OBJECT

signals:
    /// The window is calculated and, unless it was opened hidden, shown.
    void Otwarto(TOknoFormularza* okno);
    void Aktywowano(TOknoFormularza* okno);
    void ZmienionoTytul(TOknoFormularza* okno);
    /// It was minimized, maximized or restored.
    void ZmienionoStan(TOknoFormularza* okno);
    /// The window has left the list. Its document is live during this signal and may be freed right after it.
    void Zamknieto(TOknoFormularza* okno, TCustomFormul* dokument);
};

TZdarzeniaOkien& ZdarzeniaOkien();

/// In the order of opening. A closed window leaves the list at once, although its widget is deleted later.
QList<TOknoFormularza*> ListaOkien();
bool JestOknoFormularza(const QObject* obiekt);
QList<TOknoFormularza*> OknaFormularza(const TCustomFormul* dokument);
TOknoFormularza* ZnajdzOknoFormularza(const TCustomFormul* dokument);
TZestawFormul* ZestawOkna(const TOknoFormularza* okno);

/// Whether the keyboard goes to this window now.
bool OknoAktywne(const TOknoFormularza* okno);

/// The form window that was activated last, also while a dialog is in front; null when there is none.
TOknoFormularza* BiezaceOknoFormularza();

enum class tFlagaOkna : quint32 {
    Mdi = 0x1,     ///< a child of the main window; without this or Osadzone the window stands alone
    ZRamka = 0x2,  ///< an embedded window has a title bar
    Modalne = 0x4, ///< blocks its owner while it is open
    BezMenu = 0x8, ///< never merges its menu into the main window's
    Osadzone = 0x20,
    TylkoPodglad = 0x40,
    Ukryte = 0x80, ///< neither calculated nor shown; the caller shows it
    Oblicz = 0x100 ///< calculated even when hidden
};
using tFlagiOkna = QFlags<tFlagaOkna>;
Q_DECLARE_OPERATORS_FOR_FLAGS(tFlagiOkna)

/// Opens, calculates and shows a window, which from then on decides when the document is freed.
/// A document that has a window already only has it brought to the top, and the answer is null.
TOknoFormularza* OtworzOknoFormularza(TCustomFormul* dokument, const QString& tytul, QWidget* rodzic = nullptr,
                                      tFlagiOkna flagi = tFlagaOkna::Mdi);

/// Closes the document's windows, each with its questions; true when none is left.
/// The last window of a main document takes the whole set with it.
bool ZamknijOknaFormularza(TCustomFormul* dokument);

/// Closes the document's print dialog and windows, then frees it; false when the person refused.
bool ZamknijFormularz(TCustomFormul* dokument);

/// For the end of the program: first asks about every window's unsaved work, and closes them only when
/// nobody refused.
bool ZamknijWszystkieOkna();

/// Stores what is typed anywhere in the document's set, and closes the document's own editor. Without `pytaj`
/// no question is asked about a faulty text. False when the person went back to correct one.
bool ZatwierdzEdycjeOkien(TCustomFormul* dokument, bool pytaj);

/// Saves the window's document with its set, including what is still in their editors, which stay open.
/// False when the person went back to correct a text, or has been told that the save failed.
bool ZapiszOkno(TOknoFormularza* okno);

/// The prefix, then the document's description unless the prefix holds it already.
QString TytulOknaFormularza(const QString& prefiks, const QString& opis);
void UstawTytulOkien(TCustomFormul* dokument, const QString& prefiks);

/// Repaints the windows of the other members of the window's set.
void OdswiezOknaZestawu(TOknoFormularza* okno);
void PrzerysujOkno(TOknoFormularza* okno);
/// Repaints the window and those of its set.
void OdswiezOkno(TOknoFormularza* okno);
void OdswiezWidokiFormularza(const TCustomFormul* dokument);

/// Brings up the document's window (`okno` when it shows the document) and puts the editor on the field.
void IdzDoPolaKomunikatu(TNrPola pole, TCustomFormul* dokument, TOknoFormularza* okno = nullptr);
