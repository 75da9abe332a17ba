/*
 * Turns dictionary names into titles for the person and the chosen titles back into names.
 */
#include "dialogs/slowniki/wybor_slownika.h"

#include "arvlib/core/slownik.h"

QStringList NazwySlownikow(const TARVDict& slownik) {
    QStringList nazwy;
    for (int indeks = 0; indeks < slownik.LiczbaSlownikow(); ++indeks)
        nazwy << slownik.DajNazweSlownika(indeks);
    return nazwy;
}

QStringList TytulySlownikow(const TARVDict& slownik, const QStringList& nazwy) {
    QStringList tytuly;
    for (const QString& nazwa : nazwy)
        tytuly << slownik.DajOpisSlownika(nazwa);
    return tytuly;
}

QStringList WybierzSlowniki(QWidget* rodzic, const QString& pytanie, const TARVDict& slownik, const QStringList& nazwy,
                            tOpcjeListy opcje) {
    QStringList wybrane;
    // Titles are made one for each name in the same order, and ListaWyboru answers with indices
    // into the texts as given. An index therefore fits nazwy even when the list is shown sorted.
    for (const int indeks : ListaWyboru(rodzic, pytanie, TytulySlownikow(slownik, nazwy), opcje))
        wybrane << nazwy[indeks];
    return wybrane;
}

QStringList TylkoWczytane(const TARVDict& slownik, QStringList nazwy) {
    nazwy.removeIf([&](const QString& nazwa) { return slownik.IndeksSlownika(nazwa) < 0; });
    return nazwy;
}
