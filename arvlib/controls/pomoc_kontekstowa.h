#pragma once

#include <functional>

class QDialogButtonBox;
class QPushButton;
class QWidget;

/// The program says here how a topic of its help is opened. It may be asked from under a modal window.
void UstawPomocKontekstowa(std::function<void(int kontekst)> pokaz);

/// Context 0 is the table of contents.
void PokazPomocKontekstowa(int kontekst);

/// Adds "Pomoc", which also answers F1 and leaves the dialog open.
QPushButton* DodajPrzyciskPomocy(QDialogButtonBox& przyciski, int kontekst);

/// F1 in this widget, or in a child without a context of its own, opens that topic. Context 0 takes it back.
void UstawKontekstPomocy(QWidget& kontrolka, int kontekst);
