#pragma once

#include <QStringList>

#include <functional>

class TFormularz;
class TZestawFormul;

// The open dialog without its window: a person keeps five numbered sets, each a return with chosen annexes.

inline constexpr int iloscZestawow = 5;

struct tWyborZestawu {
    int Numer = 1;
    QString Zeznanie;       ///< "PIT36", "PIT37" or "PIT28"; empty when none is chosen
    QStringList Zalaczniki; ///< aliases; those that the return does not have are ignored
    bool Pit11 = false;     ///< these two are only remembered
    bool Pit11Malzonka = false;
};

/// "A - Zestaw 1"
QString NazwaZestawu(int numer);
/// 0 when it is none of the numbered sets.
int NumerZestawu(const TZestawFormul& zestaw);

/// The return of the open set of that number, else the one last opened under it; empty when there is none.
QString ZeznanieZestawu(int numer);
/// What that set holds with that return: as it is open, else as it was saved.
tWyborZestawu DajWyborZestawu(int numer, const QString& zeznanie);

/// How OtworzZestaw reaches the windows. Without a closing function, documents are freed unsaved.
struct tOknaZestawu {
    /// Closes a document's windows with their questions and frees it; a return takes its set with it.
    /// False when the person refused. Called for the returns of other sets and for detached annexes.
    std::function<bool(TFormularz& dokument)> Zamknij;
    /// Stores what is being typed in a member of the open set; false leaves the set as it is.
    std::function<bool(TFormularz& dokument)> ZatwierdzEdycje;
    /// Gives the document a window unless it has one. Called for every member, the return first, when all
    /// are calculated.
    std::function<void(TFormularz& dokument)> Otworz;
};

/// The dialog's OK: closes any other set, opens this one with exactly the chosen annexes and calculates it.
/// Null when nothing was opened; the person then has refused, or has been told why.
TZestawFormul* OtworzZestaw(const tWyborZestawu& wybor, const tOknaZestawu& okna = {});
