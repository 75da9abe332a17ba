#pragma once

#include "platform/real.h"

#include <QString>

// How texts are fitted into the lines of the slip.

/// Lines the account up with the cells: two for the check digits, eight for the bank, then the rest.
QString RachunekWKratkach(QString rachunek);

/// Digit by digit: 1234,56 is "jed*dwa*trz*czt*zł*pie*sze*gr".
QString KwotaSlownie(Real kwota);

struct tLinie {
    QString Pierwsza;
    QString Druga;
};

/// A text is either in the cells or in small print; the other pair of lines is empty.
struct tRozkladTekstu {
    tLinie WKratkach;
    tLinie Drobne;
};

/// A long first line runs over into an empty second one.
tRozkladTekstu RozlozTekst(const tLinie& wpisane);
