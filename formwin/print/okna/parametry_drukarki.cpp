/*
 * Shows two driver options as check boxes; the caller fills them with UstawOpcje before exec() and
 * reads them with DajOpcje after acceptance, so a cancelled dialog changes nothing.
 */
#include "formwin/print/okna/parametry_drukarki.h"

#include "formwin/print/okna/elementy.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>

Tform_parametryDrukarki::Tform_parametryDrukarki(QWidget* rodzic)
    : QDialog(rodzic), postScript_(new QCheckBox("Wyłącz jeśli Twoja drukarka nie jest drukarką \"Postscriptową\".")),
      profilDomyslny_(new QCheckBox(
          "Zaznacz, jeśli Sterownik drukarki nie zapamiętuje \nustawień parametrów specyficznych dla formularza")) {
    setWindowTitle("Dodatkowe parametry drukarki");

    auto* uklad = new QVBoxLayout(this);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    uklad->addWidget(postScript_);
    uklad->addWidget(profilDomyslny_);
    uklad->addWidget(NowePrzyciski(*this, kontekstPomocyWydruku));
}

void Tform_parametryDrukarki::UstawOpcje(tOpcjeSterownika opcje) {
    postScript_->setChecked(opcje.testFlag(tOpcjaSterownika::PostScript));
    profilDomyslny_->setChecked(opcje.testFlag(tOpcjaSterownika::ProfilDomyslny));
}

tOpcjeSterownika Tform_parametryDrukarki::DajOpcje() const {
    // The set is built up from empty, so it holds nothing but what these two boxes say. A further
    // option needs a box of its own, handled here and in UstawOpcje, or it is lost on the way
    // through the dialog.
    return tOpcjeSterownika()
        .setFlag(tOpcjaSterownika::PostScript, postScript_->isChecked())
        .setFlag(tOpcjaSterownika::ProfilDomyslny, profilDomyslny_->isChecked());
}
