#include "dialogs/pola/idz_do_pola.h"

#include "arvlib/controls/okna.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "dialogs/pola/wybor_pola.h"
#include "formdoc/dokument/custom_formul.h"

#include <QDialogButtonBox>
#include <QFormLayout>

namespace {

constexpr int kontekstPomocy = 9010;

} // namespace

Tform_idzDoPola::Tform_idzDoPola(QWidget* rodzic, const TCustomFormul& formularz, TNrPola biezace)
    : QDialog(rodzic), formularz_(formularz), pole_(new TWyborPola(formularz, "edit_nrPola", this)) {
    setWindowTitle("Idź do pola");
    SkalujOkno(*this);
    pole_->Wybierz(biezace);

    QDialogButtonBox* przyciski = PrzyciskiDialogu(*this, "&Idź");
    DodajPrzyciskPomocy(*przyciski, kontekstPomocy);
    auto* uklad = new QFormLayout(this);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    pole_->DodajDo(*uklad, "&Numer pola:");
    uklad->addRow(przyciski);
}

TNrPola Tform_idzDoPola::WybranePole() const {
    return pole_->Pozycja() >= 0 ? formularz_.IdPolaZNazwy(pole_->Tekst(), true) : TNrPola();
}
