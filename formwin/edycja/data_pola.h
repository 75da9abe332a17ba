#pragma once

#include <QDate>
#include <QString>

class TEdycjaPol;

// A form gives the format of a date field as a text such as "dd-mm-yyyy".

/// Takes "-", "." and "/" for one another; a two-digit year counts from 2000. Invalid for an unreadable text.
QDate DataZTekstuPola(const QString& tekst, const QString& format);
QString TekstDatyPola(QDate data, const QString& format);

/// Lets the person pick the current field's date from the calendar, and commits it.
void WybierzDatePola(TEdycjaPol& edycja);
