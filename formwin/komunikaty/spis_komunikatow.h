#pragma once

#include "contract/obliczenia.h"
#include "contract/pole.h"

#include <QList>
#include <QString>

class TCustomFormul;
class TFormularz;

/// One line of the message window. It is a copy, and its document may have been closed since.
struct tWierszKomunikatu {
    QString Tekst;
    TNrPola Pole;
    tRodzajKomunikatu Rodzaj{};
    TCustomFormul* Dokument = nullptr;

    bool operator==(const tWierszKomunikatu&) const = default;
};

/// The document alone, or the members of its set; none when it is not live.
QList<TFormularz*> DokumentyKomunikatow(const TCustomFormul* dokument);

/// The messages of a document or of its whole set, the most serious first. Within a kind those of the main
/// document lead, and an annex's begin with its name. Information is left out unless the options ask for it.
QList<tWierszKomunikatu> SpisKomunikatow(const TCustomFormul* dokument);

QString TytulSpisuKomunikatow(const TCustomFormul* dokument);
