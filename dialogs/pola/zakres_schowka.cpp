#include "dialogs/pola/zakres_schowka.h"

#include "arvlib/controls/okna.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "dialogs/pola/wybor_pola.h"
#include "formdoc/dokument/custom_formul.h"
#include "platform/message_box.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int pomocWycinania = 2010;
constexpr int pomocKopiowania = 2020;
constexpr int pomocWklejania = 2030;

} // namespace

TOknoZakresu::TOknoZakresu(QWidget* rodzic, const TCustomFormul& formularz, tZakresSchowka zakres)
    : QDialog(rodzic), formularz_(formularz), uklad_(new QFormLayout(this)),
      odPola_(new TWyborPola(formularz, "edit_odPola", this)), doPola_(new TWyborPola(formularz, "edit_doPola", this)) {
    SkalujOkno(*this);
    odPola_->DodajDo(*uklad_, "&od pola:");
    doPola_->DodajDo(*uklad_, "&do pola:");
    odPola_->Wybierz(zakres.Od);
    doPola_->Wybierz(zakres.Do);
}

tZakresSchowka TOknoZakresu::DajZakres() const {
    return {formularz_.IdPolaZNazwy(odPola_->Tekst(), true), formularz_.IdPolaZNazwy(doPola_->Tekst(), true)};
}

void TOknoZakresu::accept() {
    const tZakresSchowka zakres = DajZakres();
    if (zakres.Od.Pole == 0 || zakres.Do.Pole == 0) {
        platform::ShowInformation("Wybierz numer pola");
        (zakres.Od.Pole == 0 ? odPola_ : doPola_)->setFocus();
    } else if (!zakres.Zawiera(zakres.Od)) {
        platform::ShowInformation("Pierwsze pole zakresu nie może leżeć za ostatnim.");
    } else {
        QDialog::accept();
    }
}

Tform_CopyToClip::Tform_CopyToClip(QWidget* rodzic, const TCustomFormul& formularz, tZakresSchowka zakres,
                                   tTrybKopiowania tryb)
    : TOknoZakresu(rodzic, formularz, zakres), zNumerami_(new QRadioButton("&Z numerami pól")) {
    const bool wytnij = tryb == tTrybKopiowania::Wytnij;
    setWindowTitle(wytnij ? "Usuwanie do schowka" : "Kopiowanie do schowka");

    auto* sposob = new QGroupBox("Sposób kopiowania", this);
    sposob->setObjectName("radio_sposKopiowania");
    sposob->setToolTip("Wybirz przełącznik");
    auto* kolumny = new QHBoxLayout(sposob);
    kolumny->addWidget(zNumerami_);
    kolumny->addWidget(new QRadioButton("&Bez numerów pól"));
    zNumerami_->setChecked(true);

    QDialogButtonBox* przyciski = PrzyciskiDialogu(*this, wytnij ? "&Usuń" : "&Kopiuj");
    przyciski->button(QDialogButtonBox::Cancel)->setText("Zaniechaj");
    DodajPrzyciskPomocy(*przyciski, wytnij ? pomocWycinania : pomocKopiowania);
    Uklad().addRow(sposob);
    Uklad().addRow(przyciski);
    Uklad().setSizeConstraint(QLayout::SetFixedSize);
}

bool Tform_CopyToClip::ZNumeramiPol() const {
    return zNumerami_->isChecked();
}

Tform_pasteFromClip::Tform_pasteFromClip(QWidget* rodzic, const TCustomFormul& formularz, tZakresSchowka zakres,
                                         const QStringList& zawartosc)
    : TOknoZakresu(rodzic, formularz, zakres) {
    setWindowTitle("Wczytanie ze schowka");

    auto* podglad = new QPlainTextEdit(zawartosc.join('\n'), this);
    podglad->setReadOnly(true);
    podglad->setLineWrapMode(QPlainTextEdit::NoWrap);
    podglad->setToolTip("To jest w schowku");
    auto* napis = new QLabel("Zawartość &schowka:", this);
    napis->setBuddy(podglad);

    QDialogButtonBox* przyciski = PrzyciskiDialogu(*this, "&Wczytaj");
    DodajPrzyciskPomocy(*przyciski, pomocWklejania);
    Uklad().addRow(napis);
    Uklad().addRow(podglad);
    Uklad().addRow(przyciski);
}
