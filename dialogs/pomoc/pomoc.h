#pragma once

#include <QMap>
#include <QString>

class QObject;
class TformHTML;
class tHTA;

// The help of the forms and of the program. What goes wrong is told to the person, never thrown.
// An archive is named without a folder and lies in the html folder. A topic is an anchor of the page, or
// "PAGE.HTM#ANCHOR"; without one the page's top is shown.

/// Shows a page in the shared help window, which closes when all whom it was shown for are gone.
void PokazPomoc(const QString& archiwum, const QString& strona, const QString& temat = {},
                QObject* wlasciciel = nullptr);

/// Shows it in a window of its own and waits until that is closed. Without an archive the page is a plain file.
/// The caption is the page's title unless one is given.
void PokazPomocModalnie(const QString& archiwum, const QString& strona, const QString& temat = {},
                        const QString& tytul = {});

/// Shows a topic of the program's help file; context 0, or one that the file lacks, is the table of contents.
/// The program hands this to UstawPomocKontekstowa (arvlib/controls/pomoc_kontekstowa.h).
void PokazPomocProgramu(int kontekst);

inline constexpr char plikPomocyProgramu[] = "VEXA2000.HLP";

/// The topic of each context that a help file knows. Throws EBladArchiwum.
QMap<int, QString> MapaKontekstow(const tHTA& plikPomocy);

/// The shared help window; null when there is none.
TformHTML* OknoPomocy();

/// Makes the shared window ready to be shown. The archive and the page are whole paths, and without an archive the
/// page's folder serves. Null when the archive cannot be read.
TformHTML* OtworzPomoc(const QString& archiwum, const QString& strona, const QString& temat, const QString& plikIni);
