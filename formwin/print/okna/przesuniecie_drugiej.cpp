/*
 * Builds a dialog with a picture and two spin boxes for the shift of the second page, and sends
 * the shift out as a signal. Both the apply button and acceptance of the dialog emit
 * WynikPrzesuniecia with the values of that moment. Rejecting emits nothing, so a shift applied
 * earlier is not withdrawn from here.
 */
#include "formwin/print/okna/przesuniecie_drugiej.h"

#include "arvlib/controls/ikony.h"
#include "formwin/print/okna/elementy.h"
#include "formwin/print/okna/tran_image.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int kontekstPomocy = 906;
constexpr QSize rozmiarRysunku(144, 108);

} // namespace

Tform_przes2::Tform_przes2(QWidget* rodzic)
    : QDialog(rodzic), edit_przesX_(NowyLicznik(granicePrzesunieciaDrugiej, przyrostekMm)),
      edit_przesY_(NowyLicznik(granicePrzesunieciaDrugiej, przyrostekMm)) {
    setWindowTitle("Ustawienie przesunięcia drugiej strony");
    edit_przesX_->setObjectName("edit_przesX");
    edit_przesY_->setObjectName("edit_przesY");

    auto* rysunek = new TTranImage;
    // The picture is asked for at the screen's pixel ratio: at ratio 2 up to 288 by 216 pixels
    // fill the same 144 by 108 units.
    rysunek->SetBitMap(Ikona("druga_strona").pixmap(rozmiarRysunku, devicePixelRatio()).toImage());

    auto* pola = new QFormLayout;
    pola->setFormAlignment(Qt::AlignVCenter);
    pola->addRow("Przesunięcie w poziomie", edit_przesX_);
    pola->addRow("Przesunięcie\nw pionie", edit_przesY_);

    QDialogButtonBox* przyciski = NowePrzyciski(*this, kontekstPomocy);
    const auto zglos = [this] { emit WynikPrzesuniecia(DajPrzesuniecie()); };
    connect(przyciski->addButton("Zastosuj", QDialogButtonBox::ApplyRole), &QPushButton::clicked, this, zglos);
    connect(this, &QDialog::accepted, this, zglos);

    auto* uklad = new QGridLayout(this);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    uklad->addWidget(rysunek, 0, 0);
    uklad->addLayout(pola, 0, 1);
    uklad->addWidget(przyciski, 1, 0, 1, 2);
}

// Filling the boxes does not emit WynikPrzesuniecia.
void Tform_przes2::UstawPrzesuniecie(QPoint przesuniecie) {
    edit_przesX_->setValue(przesuniecie.x());
    edit_przesY_->setValue(przesuniecie.y());
}

QPoint Tform_przes2::DajPrzesuniecie() const {
    return {edit_przesX_->value(), edit_przesY_->value()};
}
