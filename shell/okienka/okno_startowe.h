#pragma once

#include <QString>

class QWidget;

// The splash that stands on the screen while the program starts.

/// Shows it, saying "Uruchamianie" unless it says something else already.
void PokazOknoStartowe();

/// Shows it with this text; an empty one means "Pierwsze uruchomienie".
void PokazSplash(const QString& tekst);

void ZamknijOknoStartowe();

/// Null when there is none.
QWidget* OknoStartowe();
