#pragma once

#include <QIcon>
#include <QString>

/// The drawing data/icons/<nazwa>.svg; a null icon when there is none.
/// They are drawn on a grid of 16 pixels and are sharpest at that size and its multiples.
QIcon Ikona(const QString& nazwa);
