/*
 * Edits the notes of a document one at a time, storing each when it is left. pole_ tells whose
 * note the controls show, and pokazana_ what they held when it was loaded, so ZapiszNotatke writes
 * only real changes. Every switch runs through PokazNotatke, which stores the old note, loads the
 * new one and renews the snapshot. The box may hold a half-typed name, so its text can differ from
 * pole_ until PokazNazwePola restores it.
 */
#include "dialogs/pola/nota.h"

#include "arvlib/controls/edytor_pola.h"
#include "arvlib/controls/ikony.h"
#include "arvlib/controls/okna.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "dialogs/pola/spis_notatek.h"
#include "dialogs/pola/wybor_pola.h"
#include "formdoc/dokument/formularz.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int pozycjaCalegoFormularza = 0;
constexpr int marginesTekstu = 4;

} // namespace

Tform_nota::Tform_nota(QWidget* rodzic)
    : QDialog(rodzic), wyborPola_(new TWyborPola("edit_nrPola", this)), tekst_(new tEdit_formul(this)),
      typ_(new QGroupBox("Typ notatki:", this)),
      tylkoTen_(new QRadioButton("&1. Tylko do edytowanego formularza", typ_)),
      wszystkie_(new QRadioButton("&2. Do wszystkich formularzy tego typu", typ_)),
      usun_(new QPushButton(Ikona("usun"), "&Usuń", this)) {
    setWindowTitle("Notatka");
    SkalujOkno(*this);
    ZbudujOkno();
    tekst_->setFocus();
}

void Tform_nota::ZbudujOkno() {
    tekst_->setObjectName("Memo1");
    tekst_->UstawWielowierszowy(true);
    tekst_->setFrameShape(QFrame::StyledPanel);
    tekst_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tekst_->document()->setDocumentMargin(marginesTekstu);

    typ_->setObjectName("radio_typ2");
    auto* typy = new QVBoxLayout(typ_);
    typy->addWidget(tylkoTen_);
    typy->addWidget(wszystkie_);

    QDialogButtonBox* przyciski = PrzyciskiDialogu(*this, "&Akceptuj");
    DodajPrzyciskPomocy(*przyciski, pomocNotatek);

    auto* gora = new QFormLayout;
    wyborPola_->DodajDo(*gora, "Numer &pola:");
    auto* dol = new QHBoxLayout;
    dol->addWidget(typ_, 1);
    dol->addLayout(ZbudujPrzyciskiNotatki());
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addWidget(tekst_, 1);
    uklad->addLayout(dol);
    uklad->addWidget(przyciski);
}

QLayout* Tform_nota::ZbudujPrzyciskiNotatki() {
    usun_->setToolTip("Usuń notatkę");
    // This only empties the editor. The document learns of it through ZapiszNotatke, like any
    // other edit, so cancelling right afterwards keeps the stored note.
    connect(usun_, &QPushButton::clicked, tekst_, [this] { tekst_->UstawTekst({}); });
    auto* lista = new QPushButton(Ikona("teksty"), "&Lista notatek", this);
    connect(lista, &QPushButton::clicked, this, &Tform_nota::PokazListe);

    auto* kolumna = new QVBoxLayout;
    kolumna->addStretch();
    for (QPushButton* przycisk : {usun_, lista}) {
        przycisk->setAutoDefault(false);
        kolumna->addWidget(przycisk);
    }
    return kolumna;
}

// Must run before the dialog is shown or closed, because formularz_ is used without a check, even
// in done(). A second call would connect the signals twice.
void Tform_nota::UstawFormularz(TFormularz& formularz) {
    formularz_ = &formularz;
    setWindowTitle("Notatka do: " + formularz.DajParamFormul().PelnaNazwaFormularza);
    wyborPola_->UstawFormularz(formularz);
    // PokazNazwePola selects the whole form by this fixed position, so the entry has to go in at 0
    // after the box was filled.
    wyborPola_->insertItem(pozycjaCalegoFormularza, ".cały formularz");
    PokazPole({});

    // A name that is only half typed shows no other note, and gives way to the shown note's when it is left.
    connect(wyborPola_, &QComboBox::currentTextChanged, this, [this] {
        if (wyborPola_->Pozycja() >= 0)
            PokazNotatke(BiezacePole());
    });
    connect(wyborPola_->lineEdit(), &QLineEdit::editingFinished, this, &Tform_nota::PokazNazwePola);
}

void Tform_nota::UstawEdycje(bool edycja) {
    setWindowTitle(edycja ? "Notatki" : "Notatki - przeglądanie.");
    tekst_->setReadOnly(!edycja);
    typ_->setEnabled(edycja);
    usun_->setEnabled(edycja);
}

// The note comes first, because PokazNazwePola writes the name of pole_, which PokazNotatke sets.
void Tform_nota::PokazPole(TNrPola klucz) {
    PokazNotatke(klucz);
    PokazNazwePola();
}

TNrPola Tform_nota::BiezacePole() const {
    return wyborPola_->Pole();
}

void Tform_nota::UstawTypNotatki(tZakresNotatki zakres) {
    (zakres == tZakresNotatki::Dokument ? tylkoTen_ : wszystkie_)->setChecked(true);
}

tZakresNotatki Tform_nota::TypNotatki() const {
    return wszystkie_->isChecked() ? tZakresNotatki::Wszystkie : tZakresNotatki::Dokument;
}

// Both accepting and cancelling end here. Only accepting stores the note on screen, and it does so
// before the shared notes are sent out, so that one is included.
void Tform_nota::done(int wynik) {
    if (wynik == Accepted)
        ZapiszNotatke();
    // Also on a cancel, which leaves stored the notes that the person has turned away from.
    formularz_->RozeslijNotatkiWspolne();
    QDialog::done(wynik);
}

void Tform_nota::PokazNazwePola() {
    // Without the blocker, selecting the entry would emit currentTextChanged and load the note a
    // second time.
    const QSignalBlocker bezSygnalow(wyborPola_);
    if (pole_.Pole == 0)
        wyborPola_->setCurrentIndex(pozycjaCalegoFormularza);
    else
        wyborPola_->Wybierz(pole_);
}

void Tform_nota::PokazNotatke(TNrPola klucz) {
    // Storing must precede the change of pole_, under which ZapiszNotatke writes. In the other
    // order, going from field 5 to field 7 would put the text of 5 on 7.
    ZapiszNotatke();
    pole_ = klucz;
    const tNotatka notatka = formularz_->DajNotatke(formularz_->NazwaPola(klucz));
    tekst_->UstawTekst(notatka.Tekst);
    tekst_->moveCursor(QTextCursor::End);
    UstawTypNotatki(notatka.Zakres);
    // The snapshot is read back from the controls, not taken from `notatka`, so a change the
    // editor itself makes to the text on loading does not count as an edit.
    pokazana_ = WpisanaNotatka();
}

void Tform_nota::PokazListe() {
    // Showing the same field again stores what was just typed, so that the list includes it, and
    // replaces a half-typed name in the box.
    PokazPole(pole_);
    const OknoModalne<Tform_spisNotatek> spis(this);
    spis->UstawFormularz(*formularz_);
    spis->ZaznaczPole(pole_);
    if (spis->exec() == Accepted)
        PokazPole(spis->WybranePole());
    tekst_->setFocus();
}

tNotatka Tform_nota::WpisanaNotatka() const {
    return {tekst_->Tekst(), TypNotatki()};
}

void Tform_nota::ZapiszNotatke() {
    if (WpisanaNotatka() != pokazana_)
        formularz_->UstawNotatke(formularz_->NazwaPola(pole_), WpisanaNotatka());
}
