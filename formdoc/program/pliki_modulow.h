#pragma once

#include <QString>

#include <vector>

// A module is a file X.F_I of the program directory. It may arrive as the update file X_.DLL, with its
// help in html/X_.HTA.

struct tPlikModulu {
    QString Nazwa;
    qint32 Czas = 0; ///< date and time of the last change, packed to two seconds
};

/// The modules, then the update files. An update file of a module that is there already is deleted instead.
std::vector<tPlikModulu> ListaPlikowModulow();

bool JestPlikiemAktualizacji(const QString& nazwa);

/// X.F_I for X_.DLL, and the other way round.
QString DrugaNazwaPlikuModulu(const QString& nazwa);

/// Gives an update file and its help their final names, and answers the module's.
QString ZainstalujAktualizacje(const QString& nazwa);
