/*
 * Builds menu items from tPolecenieMenu records; Dodaj() keeps the help context in the action's
 * data, where keyPressEvent() finds it when F1 is pressed.
 */
#include "arvlib/controls/menu_polecen.h"

#include "arvlib/controls/ikony.h"
#include "arvlib/controls/pomoc_kontekstowa.h"

#include <QKeyEvent>
#include <QMenuBar>

TMenuPolecen::TMenuPolecen(const QString& tytul, QWidget* rodzic) : QMenu(tytul, rodzic) {
    setToolTipsVisible(true);
}

TMenuPolecen::TMenuPolecen(const QString& tytul, QMenuBar& pasek) : TMenuPolecen(tytul, &pasek) {
    // addMenu() takes no ownership; the bar owns the menu as its parent.
    pasek.addMenu(this);
}

QAction* TMenuPolecen::Dodaj(const tPolecenieMenu& polecenie, std::function<void()> dzialanie) {
    QAction* akcja = addAction(polecenie.Napis);
    akcja->setObjectName(polecenie.Nazwa);
    akcja->setToolTip(polecenie.Podpowiedz);
    akcja->setData(polecenie.KontekstPomocy);
    if (polecenie.Ikona)
        akcja->setIcon(Ikona(polecenie.Ikona));
    connect(akcja, &QAction::triggered, this, std::move(dzialanie));
    return akcja;
}

void TMenuPolecen::keyPressEvent(QKeyEvent* zdarzenie) {
    if (zdarzenie->key() != Qt::Key_F1 || !activeAction()) {
        QMenu::keyPressEvent(zdarzenie);
        return;
    }
    // Read before close(), which may clear the active action. The popup goes first because it
    // holds the mouse and keyboard while open.
    const int kontekst = activeAction()->data().toInt();
    close();
    PokazPomocKontekstowa(kontekst);
}
