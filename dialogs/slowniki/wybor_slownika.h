#pragma once

#include "dialogs/slowniki/lista_wyboru.h"

class TARVDict;

/// The names of all loaded dictionaries, in the order of their indices.
QStringList NazwySlownikow(const TARVDict& slownik);
QStringList TytulySlownikow(const TARVDict& slownik, const QStringList& nazwy);

/// Offers dictionaries by their titles and answers the names of the chosen ones.
QStringList WybierzSlowniki(QWidget* rodzic, const QString& pytanie, const TARVDict& slownik, const QStringList& nazwy,
                            tOpcjeListy opcje);

/// Those of the names that are loaded dictionaries.
QStringList TylkoWczytane(const TARVDict& slownik, QStringList nazwy);
