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

Tform_nota::Tform_nota(QWidget* rodzic, TFormularz& formularz, TNrPola pole)
    : QDialog(rodzic), formularz_(formularz), wyborPola_(new TWyborPola(formularz, "edit_nrPola", this)),
      tekst_(new tEdit_formul(this)), typ_(new QGroupBox("Typ notatki:", this)),
      tylkoTen_(new QRadioButton("&1. Tylko do edytowanego formularza", typ_)),
      wszystkie_(new QRadioButton("&2. Do wszystkich formularzy tego typu", typ_)),
      usun_(new QPushButton(Ikona("usun"), "&Usuń", this)) {
    setWindowTitle("Notatka do: " + formularz.DajParamFormul().PelnaNazwaFormularza);
    SkalujOkno(*this);
    ZbudujOkno();

    wyborPola_->insertItem(pozycjaCalegoFormularza, ".cały formularz");
    PokazPole(pole);
    PokazNazwePola();
    // A name that is only half typed shows no other note, and gives way to the shown note's when it is left.
    connect(wyborPola_, &QComboBox::currentTextChanged, this, [this] {
        if (wyborPola_->Pozycja() >= 0)
            PokazPole(formularz_.IdPolaZNazwy(wyborPola_->Tekst(), true));
    });
    connect(wyborPola_->lineEdit(), &QLineEdit::editingFinished, this, &Tform_nota::PokazNazwePola);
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

    usun_->setToolTip("Usuń notatkę");
    connect(usun_, &QPushButton::clicked, tekst_, [this] { tekst_->UstawTekst({}); });
    auto* lista = new QPushButton(Ikona("teksty"), "&Lista notatek", this);
    connect(lista, &QPushButton::clicked, this, &Tform_nota::PokazListe);
    auto* dzialania = new QVBoxLayout;
    dzialania->addStretch();
    for (QPushButton* przycisk : {usun_, lista}) {
        przycisk->setAutoDefault(false);
        dzialania->addWidget(przycisk);
    }

    QDialogButtonBox* przyciski = PrzyciskiDialogu(*this, "&Akceptuj");
    // "&Akceptuj" has the A.
    przyciski->button(QDialogButtonBox::Cancel)->setText("A&nuluj");
    DodajPrzyciskPomocy(*przyciski, pomocNotatek);

    auto* gora = new QFormLayout;
    wyborPola_->DodajDo(*gora, "Numer &pola:");
    auto* dol = new QHBoxLayout;
    dol->addWidget(typ_, 1);
    dol->addLayout(dzialania);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addWidget(tekst_, 1);
    uklad->addLayout(dol);
    uklad->addWidget(przyciski);
}

void Tform_nota::UstawEdycje(bool edycja) {
    setWindowTitle(edycja ? "Notatki" : "Notatki - przeglądanie.");
    tekst_->setReadOnly(!edycja);
    typ_->setEnabled(edycja);
    usun_->setEnabled(edycja);
}

void Tform_nota::done(int wynik) {
    if (wynik == Accepted)
        ZapiszNotatke();
    formularz_.RozeslijNotatkiWspolne();
    QDialog::done(wynik);
}

void Tform_nota::PokazNazwePola() {
    const QSignalBlocker bezSygnalow(wyborPola_);
    if (pole_.Pole == 0)
        wyborPola_->setCurrentIndex(pozycjaCalegoFormularza);
    else
        wyborPola_->Wybierz(pole_);
}

void Tform_nota::PokazPole(TNrPola klucz) {
    ZapiszNotatke();
    pole_ = klucz;
    const tNotatka notatka = formularz_.DajNotatke(formularz_.NazwaPola(klucz));
    tekst_->UstawTekst(notatka.Tekst);
    tekst_->moveCursor(QTextCursor::End);
    (notatka.Zakres == tZakresNotatki::Dokument ? tylkoTen_ : wszystkie_)->setChecked(true);
    pokazana_ = WpisanaNotatka();
}

void Tform_nota::PokazListe() {
    PokazPole(pole_);
    const OknoModalne<Tform_spisNotatek> spis(this, formularz_, pole_);
    if (spis->exec() == Accepted) {
        PokazPole(spis->WybranePole());
        PokazNazwePola();
    }
    tekst_->setFocus();
}

tNotatka Tform_nota::WpisanaNotatka() const {
    return {tekst_->Tekst(), wszystkie_->isChecked() ? tZakresNotatki::Wszystkie : tZakresNotatki::Dokument};
}

void Tform_nota::ZapiszNotatke() {
    if (WpisanaNotatka() != pokazana_)
        formularz_.UstawNotatke(formularz_.NazwaPola(pole_), WpisanaNotatka());
}
