#pragma once

#include "formwin/okna_formularzy.h"

#include <QMdiSubWindow>

#include <cstdint>
#include <memory>

class TCustomFormul;
class TEdycjaPol;
class TMyszWidoku;
class TPoleceniaOkna;
class TWidokFormularza;

/// The window of one document: a page view, with editing in place and the commands. Made by
/// OtworzOknoFormularza; `close()` runs the whole close sequence with its questions and answers whether it went.
class TOknoFormularza : public QMdiSubWindow {
    Q_OBJECT

public:
    TOknoFormularza(TCustomFormul& dokument, tFlagiOkna flagi);
    ~TOknoFormularza() override;

    /// Null once the window is closed.
    TCustomFormul* Dokument() const;
    tFlagiOkna Flagi() const { return flagi_; }

    TWidokFormularza& Widok() const { return *widok_; }
    TEdycjaPol& Edycja() const { return *edycja_; }
    TPoleceniaOkna& Polecenia() const { return *polecenia_; }

    /// The tool panel in screen coordinates, which floating windows should leave uncovered.
    QRect ObszarPaneluNarzedzi() const;

    /// Restores the window, brings it to the front and gives it the keyboard.
    void Aktywuj();

    /// Puts the window's menu into the main window's bar, in place of another's, or takes it out.
    void ScalMenu(bool scal);

    /// Runs the dialog that the form has for the current field, if any.
    void WykonajProcedurePola();
    /// Answers a text command of such a dialog; 0 for one that it does not know.
    std::intptr_t WykonajPolecenie(const QString& polecenie);

    /// For when the questions have been asked already.
    void ZamknijBezPytania();

    /// Fits the whole page.
    QSize sizeHint() const override;

protected:
    void closeEvent(QCloseEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;
    void changeEvent(QEvent* zdarzenie) override;
    void focusInEvent(QFocusEvent* zdarzenie) override;

private:
    void PoZmianieStanu(Qt::WindowStates poprzedni, Qt::WindowStates nowy);
    void PoAktywacji();
    void ZakonczZZalacznikami();
    void ZwolnijFormularzOkna();

    tFlagiOkna flagi_;
    TWidokFormularza* widok_;
    // These watch the view, so they must go before it does.
    std::unique_ptr<TEdycjaPol> edycja_;
    std::unique_ptr<TMyszWidoku> mysz_;
    std::unique_ptr<TPoleceniaOkna> polecenia_;
    bool pokazane_ = false;
};
