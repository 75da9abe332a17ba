#pragma once

#include "contract/obliczenia.h"
#include "contract/pole.h"

#include <QList>
#include <QString>

/// One message, tied to the field that it concerns.
struct TRBledu {
    QString Tekst;
    TNrPola Pole;
    tRodzajKomunikatu Rodzaj{};

    bool operator==(const TRBledu&) const = default;
};

/// A document's messages, in the order of their arrival.
class TListaBledow : public QList<TRBledu> {
public:
    /// Does nothing when the same message is there already.
    void DopiszBlad(const QString& tekst, TNrPola pole, tRodzajKomunikatu rodzaj);
};

/// Information counts only while the option InfoWBledach is on.
int IleKomunikatow(const QList<TRBledu>& lista);
