#pragma once

#include <QWidget>

#include <functional>

class QAction;
class QMenu;
class TLED;
class TOknoFormularza;
class TPolaPlanszy;

/// The side panel and the menu of the boards window. Every command is the form window's own.
class TPoleceniaPlansz : public QWidget {
public:
    /// `pola` is null for a window without a board.
    TPoleceniaPlansz(QWidget& plansze, TOknoFormularza& okno, TPolaPlanszy* pola);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void ZbudujMenu();
    void ZbudujPanel();
    /// An item that stands for the form window's item of that name, and is there when that one is.
    void DodajPolecenieOkna(const char* nazwa, const QString& napis, const QKeySequence& skrot = {});
    /// An action that presses the button of that name beside the editor on the page.
    QAction* NowePoleceniePola(const char* nazwa, const QString& napis, const QList<QKeySequence>& skroty);
    void DodajPrzycisk(const char* nazwa, const char* ikona, const QString& napis, const QString& podpowiedz,
                       QAction* polecenie);
    void Wykonaj(const std::function<void()>& polecenie);
    void Odswiez();

    QWidget& plansze_;
    TOknoFormularza& okno_;
    TPolaPlanszy* pola_;
    QMenu* menu_;
    TLED* lampkaNotatki_;
    QAction* data_;
    QAction* pomocPola_;
    QAction* funkcje_;
    bool bylDialog_ = false; ///< a modal one, during the last command
};
