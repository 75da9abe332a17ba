/*
 * Fills a message's placeholders by splitting it there first, so a "%s" inside an argument stays;
 * missing arguments become empty.
 */
#include "arvlib/controls/teksty_okna.h"

#include <QRegularExpression>

QString TARVResTx::FmtStr(int nr, const QStringList& argumenty) const {
    const QStringList czesci = Tekst(nr).split(QRegularExpression("%[sd]"));
    QString wynik = czesci.front();
    for (qsizetype i = 1; i < czesci.size(); ++i)
        wynik += argumenty.value(i - 1) + czesci[i];
    return wynik;
}
