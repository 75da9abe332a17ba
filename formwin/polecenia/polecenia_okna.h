#pragma once

#include "arvlib/controls/menu_polecen.h"

#include <QKeySequence>
#include <QObject>

#include <functional>

class QAbstractButton;
class QActionGroup;
class TButtonNrStr;
class TOknoFormularza;
class TOpisyPol;
class TPanelNarzedzi;

/// What a form window offers besides typing: its menu with the shortcuts, its tool panel and the field's buttons.
class TPoleceniaOkna : public QObject {
public:
    explicit TPoleceniaOkna(TOknoFormularza& okno);

    QMenu& Menu() const { return *menu_; }
    QWidget& PanelNarzedzi() const;

private:
    void DodajPoleceniaPol();
    void DodajPoleceniaStron();
    void DodajListeStron();
    void DodajPoleceniaWidoku();
    void DodajPoleceniaFormularza();
    void UstawPanelNarzedzi();

    /// Adds an item to the menu; its shortcuts also work while the menu is in no bar.
    QAction* Dodaj(const tPolecenieMenu& polecenie, const QList<QKeySequence>& skroty, std::function<void()> dzialanie);
    void UstawSkroty(QAction& akcja, const QList<QKeySequence>& skroty);
    /// What a button of the tool panel does: the command of that name.
    void Polacz(QAbstractButton* przycisk, const QString& nazwaPolecenia);

    void PrzejdzDoStrony(int strona);
    void PozycjaStronyClick(const QAction* pozycja);
    void OdswiezListeStron();

    TOknoFormularza& okno_;
    TOpisyPol* opisy_;
    TMenuPolecen* menu_;
    TPanelNarzedzi* panel_;
    TButtonNrStr* przyciskStrony_;
    QActionGroup* strony_;
};
