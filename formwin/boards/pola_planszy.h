#pragma once

#include "contract/pole.h"

#include <QObject>

#include <functional>

class TCustomFormul;
class TEdycjaPol;
class TKontrolkaPola;
class Tform_planszeFormul_res;

/// Binds a board's controls to the form window's editing. The focused control is a second face of the editor on the
/// page: what is typed goes there at once, and is committed, checked and calculated from there.
class TPolaPlanszy : public QObject {
public:
    TPolaPlanszy(Tform_planszeFormul_res& plansza, TEdycjaPol& edycja);

    /// Commits the field being edited and goes to this one; false when it has no control.
    bool IdzDo(TNrPola klucz);
    /// Puts the keyboard on the form window's current field or, without one, on the first.
    void Zacznij();
    /// Makes the focused control's field the current one; false when the person has a text to correct first.
    bool PrzejmijFokus();
    void Odswiez();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    /// Null once the form window is closed.
    TCustomFormul* Dokument() const;
    bool JestBiezaca(const TKontrolkaPola& kontrolka) const;
    TKontrolkaPola* Znajdz(const std::function<bool(const TKontrolkaPola&)>& warunek) const;
    TKontrolkaPola* Biezaca() const;
    TKontrolkaPola* ZFokusem() const;

    void Podlacz(TKontrolkaPola& kontrolka);
    /// Gives the keyboard to the first field that is there to be typed.
    void ZacznijStrone(const QWidget* strona);
    bool Przejmij(const TKontrolkaPola& kontrolka);
    bool CzyWolnoPisac(const TKontrolkaPola& kontrolka);
    /// Asks before the first character of a text that would replace all of its position.
    bool CzyWolnoZlozycOdNowa(const TKontrolkaPola& kontrolka);
    void OdswiezKontrolke(TKontrolkaPola& kontrolka) const;
    void PokazWpisywany();
    void PokazBiezace();
    void Wpisz(const QString& tekst);
    void Przelacz(const TKontrolkaPola& kontrolka, bool zaznaczony);
    /// False leaves the key to Qt.
    bool Tabulator(bool wstecz);
    bool Zapisz();

    Tform_planszeFormul_res& plansza_;
    TEdycjaPol& edycja_;
};
