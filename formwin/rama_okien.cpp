/*
 * Keeps what the main window lends to the form windows and swaps the one menu merged into its bar.
 */
#include "formwin/rama_okien.h"

#include "formwin/okna_formularzy.h"

#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

// These pointers turn null when their object is destroyed, so a closed main window leaves none
// dangling.
QPointer<QMdiArea> obszar;
QPointer<QMenuBar> pasekMenu;
QPointer<QAction> miejsceMenu;
QPointer<QMenu> scalone;

} // namespace

void UstawRameOkien(const tRamaOkien& rama) {
    // Done first, while pasekMenu still points to the bar that holds the merged menu.
    UstawScaloneMenu(nullptr);
    obszar = rama.Obszar;
    pasekMenu = rama.PasekMenu;
    miejsceMenu = rama.MiejsceMenu;
}

QMdiArea* ObszarOkien() {
    return obszar;
}

void UstawScaloneMenu(QMenu* menu) {
    if (menu == scalone || !pasekMenu || !miejsceMenu)
        return;
    if (scalone)
        pasekMenu->removeAction(scalone->menuAction());
    scalone = menu;
    if (menu) {
        menu->setTitle(miejsceMenu->text());
        pasekMenu->insertMenu(miejsceMenu, menu);
    }
}

QMenu* ScalonyMenu() {
    return scalone;
}
