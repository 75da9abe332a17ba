#pragma once

#include <QString>

// Qt's layout of rich text takes time that grows with the page's size and the more so with its depth: each level of
// nested tables doubles it. A page that goes beyond what the help ever needs is shown as plain text instead.

/// Empty when the viewer may lay the page out; else why not, for the person.
QString PowodOdrzuceniaStrony(QStringView html);

/// The page's text without its markup, with a line for each paragraph, cut to the length that a page may have.
QString TekstStrony(QStringView html);
