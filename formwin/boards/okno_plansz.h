#pragma once

#include "contract/pole.h"

#include <QWidget>

#include <memory>

class TOknoFormularza;
class TPolaPlanszy;
class Tform_planszeFormul_res;

/// A second way of filling in a form: its fields on the tabs of an ordinary window. It accompanies one form window
/// and goes with it.
class Tform_planszeFormul : public QWidget {
    Q_OBJECT

public:
    /// Takes the board over; without one the window says so.
    Tform_planszeFormul(TOknoFormularza& okno, std::unique_ptr<Tform_planszeFormul_res> plansza);

    TOknoFormularza& OknoFormularza() const { return okno_; }
    Tform_planszeFormul_res* Plansza() const { return plansza_; }

    /// Brings the window to the front and gives it the keyboard.
    void Aktywuj();
    /// False when the field has no control here.
    bool IdzDoPola(TNrPola klucz);

protected:
    void changeEvent(QEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    QWidget* Zawartosc();
    void IdzZaOknemFormularza();

    TOknoFormularza& okno_;
    Tform_planszeFormul_res* plansza_;
    TPolaPlanszy* pola_ = nullptr;
    bool schowane_ = false; ///< behind their form, while another is in front
};

/// Opens the window's boards, or brings them to the front. Only one form has its boards open at a time.
void OtworzPlansze(TOknoFormularza& okno);
/// The same for a stream other than the module's.
void OtworzPlansze(TOknoFormularza& okno, QByteArrayView strumien);

/// Null unless this window's boards are open.
Tform_planszeFormul* PlanszeOkna(const TOknoFormularza* okno);
