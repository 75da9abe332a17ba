#pragma once

#include <QString>

/// The optional pages that an edition of the program may come with, and which of them this start shows unasked.
struct tStronyStartowe {
    QString List; ///< the file of the newest letter; empty when there is none
    bool NowyList = false;
    bool JestStronaAutora = false;
    bool PokazacStroneAutora = false;
};

/// Looks through the html folder, and notes in WIN.INI that this start took place and that the letter was shown.
tStronyStartowe OdnotujStart();

/// The lines of "edycja.txt"; empty without that file.
QString TekstBanera();
