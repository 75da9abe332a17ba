/*
 * Asks for a field through a TWyborPola box. UstawFormularz has to fill the box and preselect the
 * current field before exec(), and WybranePole reads the answer afterwards.
 */
#include "dialogs/pola/idz_do_pola.h"

#include "arvlib/controls/okna.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "dialogs/pola/wybor_pola.h"

#include <QDialogButtonBox>
#include <QFormLayout>

namespace {

constexpr int kontekstPomocy = 9010;

} // namespace

Tform_idzDoPola::Tform_idzDoPola(QWidget* rodzic) : QDialog(rodzic), pole_(new TWyborPola("edit_nrPola", this)) {
    setWindowTitle("Idź do pola");
    SkalujOkno(*this);

    QDialogButtonBox* przyciski = PrzyciskiDialogu(*this, "&Idź");
    DodajPrzyciskPomocy(*przyciski, kontekstPomocy);
    auto* uklad = new QFormLayout(this);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    pole_->DodajDo(*uklad, "&Numer pola:");
    uklad->addRow(przyciski);
}

void Tform_idzDoPola::UstawFormularz(const TCustomFormul& formularz, TNrPola biezace) {
    pole_->UstawFormularz(formularz);
    pole_->Wybierz(biezace);
}

TNrPola Tform_idzDoPola::WybranePole() const {
    // The box can hold typed text that matches no entry; its position is then negative and Pole()
    // is not asked.
    return pole_->Pozycja() >= 0 ? pole_->Pole() : TNrPola();
}
