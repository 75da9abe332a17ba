#pragma once

#include <QStringList>

/// The message texts of a window, numbered from 1.
struct TARVResTx {
    QString tx, tx2, tx3, tx4, tx5, tx6, tx7, tx8, tx9;

    /// Empty when there is no such text.
    QString Tekst(int nr) const { return QStringList{tx, tx2, tx3, tx4, tx5, tx6, tx7, tx8, tx9}.value(nr - 1); }

    /// The text with each "%s" and "%d" replaced by the next argument.
    QString FmtStr(int nr, const QStringList& argumenty) const;
};
