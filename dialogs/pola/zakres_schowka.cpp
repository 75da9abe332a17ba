/*
 * Lets the person choose a range of fields by its two ends, for copying, cutting and pasting.
 * UstawFormularz fills both boxes and keeps two ends apart: ostatnie_, the last field of the list,
 * and koniec_, the end of the whole form. DajZakres reads the boxes and widens the range from the
 * first to the second, and accept closes the dialog only if that result holds up. The derived
 * dialogs add their own rows under the two boxes through Uklad().
 */
#include "dialogs/pola/zakres_schowka.h"

#include "arvlib/controls/okna.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "dialogs/pola/wybor_pola.h"
#include "formdoc/dokument/tekst_wartosci.h"
#include "platform/message_box.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

constexpr int pomocWycinania = 2010;
constexpr int pomocKopiowania = 2020;
constexpr int pomocWklejania = 2030;

} // namespace

TOknoZakresu::TOknoZakresu(QWidget* rodzic)
    : QDialog(rodzic), uklad_(new QFormLayout(this)), odPola_(new TWyborPola("edit_odPola", this)),
      doPola_(new TWyborPola("edit_doPola", this)) {
    SkalujOkno(*this);
    odPola_->DodajDo(*uklad_, "&od pola:");
    doPola_->DodajDo(*uklad_, "&do pola:");
}

void TOknoZakresu::UstawFormularz(const TCustomFormul& formularz) {
    odPola_->UstawFormularz(formularz);
    doPola_->UstawFormularz(formularz);
    const tZakresSchowka caly = ZakresCalegoFormularza(formularz);
    const QList<TNrPola> pola = PolaFormularza(formularz);
    koniec_ = caly.Do;
    ostatnie_ = pola.isEmpty() ? caly.Do : pola.last();
    // Only after the boxes are filled, since Wybierz looks the name up in their lists.
    UstawPole(tKoniecZakresu::Od, caly.Od);
    UstawPole(tKoniecZakresu::Do, ostatnie_);
}

void TOknoZakresu::UstawPole(tKoniecZakresu koniec, TNrPola klucz) {
    Wybor(koniec).Wybierz(klucz);
}

TNrPola TOknoZakresu::DajPole(tKoniecZakresu koniec) const {
    return Wybor(koniec).Pole();
}

tZakresSchowka TOknoZakresu::DajZakres() const {
    tZakresSchowka zakres{DajPole(tKoniecZakresu::Od), DajPole(tKoniecZakresu::Do)};
    // With ostatnie_.Pole 40 and koniec_.Pole 55, choosing 40 gives 55, while 39 stays 39. Without
    // the test against 0, a box that names no field could be widened too, and accept would no
    // longer notice it.
    if (ostatnie_.Pole != 0 && zakres.Do.Pole == ostatnie_.Pole) {
        zakres.Do.Pole = std::max(zakres.Do.Pole, koniec_.Pole);
        zakres.Do.Stronica = std::max(zakres.Do.Stronica, koniec_.Stronica);
    }
    return zakres;
}

void TOknoZakresu::accept() {
    const tZakresSchowka zakres = DajZakres();
    if (zakres.Od.Pole == 0 || zakres.Do.Pole == 0) {
        // When both boxes are empty, the focus goes to the first.
        platform::ShowInformation("Wybierz numer pola");
        (zakres.Od.Pole == 0 ? odPola_ : doPola_)->setFocus();
    } else if (!zakres.Zawiera(zakres.Od)) {
        // A range that does not contain its own start is taken to run backwards.
        platform::ShowInformation("Pierwsze pole zakresu nie może leżeć za ostatnim.");
    } else {
        QDialog::accept();
    }
}

Tform_CopyToClip::Tform_CopyToClip(QWidget* rodzic)
    : TOknoZakresu(rodzic), zNumerami_(new QRadioButton("&Z numerami pól")), przyciski_(PrzyciskiDialogu(*this, {})) {
    auto* sposob = new QGroupBox("Sposób kopiowania", this);
    sposob->setObjectName("radio_sposKopiowania");
    sposob->setToolTip("Wybirz przełącznik");
    auto* kolumny = new QHBoxLayout(sposob);
    // The layout gives both radio buttons the group box as their parent, and buttons of one parent
    // exclude each other.
    kolumny->addWidget(zNumerami_);
    kolumny->addWidget(new QRadioButton("&Bez numerów pól"));
    zNumerami_->setChecked(true);

    przyciski_->button(QDialogButtonBox::Cancel)->setText("Zaniechaj");
    Uklad().addRow(sposob);
    Uklad().addRow(przyciski_);
    // The window follows the size that its contents ask for, also when UstawTryb changes the
    // texts, and cannot be resized by hand.
    Uklad().setSizeConstraint(QLayout::SetFixedSize);
    UstawTryb(false);
}

void Tform_CopyToClip::UstawTryb(bool wytnij) {
    setWindowTitle(wytnij ? "Usuwanie do schowka" : "Kopiowanie do schowka");
    przyciski_->button(QDialogButtonBox::Ok)->setText(wytnij ? "&Usuń" : "&Kopiuj");
    // The help button is tied to one topic, so each change of mode makes a new one. On the
    // constructor's call the pointer is still null, which delete accepts.
    delete pomoc_;
    pomoc_ = DodajPrzyciskPomocy(*przyciski_, wytnij ? pomocWycinania : pomocKopiowania);
}

bool Tform_CopyToClip::ZNumeramiPol() const {
    return zNumerami_->isChecked();
}

Tform_pasteFromClip::Tform_pasteFromClip(QWidget* rodzic, const QStringList& zawartosc) : TOknoZakresu(rodzic) {
    setWindowTitle("Wczytanie ze schowka");

    // The preview only shows what the caller passed in; the range comes from the two boxes alone.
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
