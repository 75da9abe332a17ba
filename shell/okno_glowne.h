#pragma once

#include "shell/strony_startowe.h"

#include <QList>
#include <QMainWindow>

class TObszarOkien;

/// The main window: the menu and the frame around the form windows.
class TVexaARV : public QMainWindow {
public:
    TVexaARV();
    ~TVexaARV() override;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    void ZbudujMenuPlikow();
    void ZbudujMenuEdycji();
    void ZbudujMenuOkien();
    void ZbudujMenuPomocy();
    void DodajListeOkien(QMenu& menu);
    void UpdateMenuItems();

    void UstawPolozenie();
    void SledzOknaFormularzy();
    void DokonczStart();
    void ZapiszFormularz();
    bool ZamknijOknaPomocnicze();

    TObszarOkien* obszar_;
    tStronyStartowe strony_;
    bool pierwszePokazanie_ = true;

    QAction* otworz_ = nullptr;
    QList<QAction*> poleceniaFormularza_; ///< enabled while a form is open
    QList<QAction*> poleceniaOkien_;      ///< enabled while any child window is
};
