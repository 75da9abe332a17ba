#pragma once

#include <QString>

/// The optional pages that an edition of the program may come with, and which of them this start shows unasked.
struct tStronyStartowe {
    QString List; ///< the file of the newest letter; empty when there is none
    bool NowyList = false;
    bool JestStronaAutora = false;
};

/// Looks through the html folder, and notes in WIN.INI that the letter was shown.
tStronyStartowe ZnajdzStronyStartowe();

/// Counts this start in WIN.INI; answers whether it is one of the first, which show the author's page.
bool OdnotujStart();

/// The lines of "edycja.txt"; empty without that file.
QString TekstBanera();
