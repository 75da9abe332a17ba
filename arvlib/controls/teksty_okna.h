#pragma once

#include <QStringList>

#include <initializer_list>

/// The message texts of a window, numbered from 1.
class TARVResTx {
public:
    TARVResTx(std::initializer_list<QString> teksty) : teksty_(teksty) {}

    /// Empty when there is no such text.
    QString Tekst(int nr) const { return teksty_.value(nr - 1); }

    /// The text with each "%s" and "%d" replaced by the next argument.
    QString FmtStr(int nr, const QStringList& argumenty) const;

private:
    QStringList teksty_;
};
