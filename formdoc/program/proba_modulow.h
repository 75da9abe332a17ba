#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// A library with damaged bytes may take down the process that loads it, at the load or at the first call.
// So a file is first loaded, asked what the program asks it, and unloaded in a process of the program's own
// that does nothing else; the program itself loads only what passed there. The registry keeps each file's
// verdict with a key of the bytes it was given for, and a file is probed again only when its bytes change.

inline constexpr char parametrProby[] = "/PROBA"; ///< the program probes the files named after it and ends

enum class tStanPliku {
    Zdrowy,
    Nieladowalny,  ///< refused before loading; the loader's own error tells why
    Uszkodzony,    ///< the probe died or hung
    Niesprawdzony, ///< the probe could not be run, and so the program goes on as it would without one
};

struct tOcenaPliku {
    tStanPliku Stan = tStanPliku::Niesprawdzony;
    bool Nowa = false; ///< found by a probe now, not known from before
};

/// Probes those of the files whose bytes the registry has no verdict for, in one go, and keeps the verdicts.
/// `wedlugCzasu` takes a file of the size and time that the registry knows as the bytes it knows, unread.
std::vector<tOcenaPliku> OcenPliki(const QStringList& sciezki, bool wedlugCzasu = false);

/// Whether a document may load this module; the first of them also has the program's libraries read whole.
/// A newly found damage is named.
bool MoznaZaladowacModul(const QString& sciezka);

/// Reads the program's libraries whole, once a start, before the first of them is loaded.
bool BibliotekiProgramuZdrowe();

/// Whether the program may go on with its own libraries. Each damaged one is named, and none of them is
/// loaded afterwards. Without the rehabilitation calculator the program goes on.
bool SprawdzBibliotekiProgramu(bool wedlugCzasu);

/// "… plik jest uszkodzony. Program działa bez niego."
QString OpisUszkodzonegoModulu(const QString& sciezka);

/// The probing process: its whole work, with what `main` gets after parametrProby. Answers its exit code.
int SprawdzPlikiWTymProcesie(const QStringList& sciezki);

/// How long a probe may work on one file before it counts as hung, in milliseconds; 0 for the usual time.
void UstawCzasProby(int milisekundy);
