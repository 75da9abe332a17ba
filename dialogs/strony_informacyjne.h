#pragma once

#include <QString>

// The pages of the help menu. Each waits until its window is closed.

void PokazAdresy();
void PokazWarunki();

/// `strona` is the letter's file in the html folder; without one nothing is shown.
void PokazList(const QString& strona);

/// At start the page opens in the shared help window instead, and the program goes on.
void PokazOdAutora(bool zMenu);
