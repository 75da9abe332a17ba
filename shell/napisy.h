#pragma once

#include <QColor>
#include <QFont>

class QLabel;

/// Makes a control's letters bold and leaves their face and size to the desktop.
QFont Pogrubiona();

/// The lettering of the splash and the banner: bold, centred, `wysokosc` pixels high, with a shadow to the right
/// and below.
QLabel* NapisZCieniem(const QString& tekst, int wysokosc, const QColor& kolor, const QColor& kolorCienia);
