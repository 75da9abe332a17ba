/*
 * Builds a dialog for the social-insurance rates of one month and moves the numbers between its
 * edits and tabele_. The constructor makes all the controls and then calls PokazStawki, which
 * fills them. From then on okres_ and rodzaj_ tell which month and table the edits belong to,
 * while the combo boxes and radio buttons may already show the person's next choice. Each change
 * therefore first collects the edits under the old month and table, then switches, then shows the
 * new rates.
 */
#include "dialogs/stawki/stawki_zus.h"

#include "arvlib/controls/edycja_kwoty.h"
#include "arvlib/controls/okna.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "formdoc/program/dane_globalne.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace {

constexpr int kontekstPomocy = 8030;
constexpr int pierwszyRok = 1997;
constexpr int ostatniRok = 2010;
constexpr int znakowStawki = 10;
constexpr QColor kolorSrebrny(0xC0, 0xC0, 0xC0);

/// A row of the table: its rate is "St" + Nazwa, and a payer's share is Nazwa + the payer's letter.
struct tUbezpieczenie {
    const char* Napis;
    const char* Nazwa;
    const char* Placacy;
    const char* RzadkoPlacacy; ///< their shares have a silver background
};

// The names form the keys of the rates. "Wyp" gives the rate "StWyp" and the shares "WypP", plain,
// and "WypU", "WypF" and "WypK", silver; "WypB" is in neither list, so that cell stays empty.
constexpr std::array<tUbezpieczenie, 7> ubezpieczenia{{
    {"emerytalne:", "Emer", "UP", "BFK"},
    {"rentowe:", "Rent", "UP", "BFK"},
    {"chorobowe:", "Chor", "U", "F"},
    {"wypadkowe:", "Wyp", "P", "UFK"},
    {"fund. pracy:", "FP", "P", ""},
    {"FGŚP:", "FGSP", "P", ""},
    {"zdrowotne:", "Zdr", "U", "F"},
}};

struct tPlacacy {
    char Litera;
    const char* Napis;
};

// The order here is the order of the columns. The letters must match those used in the table of
// insurances, and a space in Napis marks where the heading breaks into lines.
constexpr std::array<tPlacacy, 5> placacy{
    {{'U', "Ubezpie- czonego"}, {'P', "Płatnika"}, {'B', "Budżet"}, {'F', "PFRON"}, {'K', "Fundusz Kościelny"}}};

QLabel* NowyNaglowek(const QString& napis) {
    auto* naglowek = new QLabel(napis);
    naglowek->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    return naglowek;
}

QLayout* WierszPodatnika(int podatnik) {
    auto* opis = new QLabel(podatnik == 0 ? "Stawka ogólna dla wszystkich podatników"
                                          : "Podatnik nr " + QString::number(podatnik));
    opis->setObjectName("label_podat");
    // The taxpayer is always the document's.
    auto* wybierz = new QPushButton("Wybierz &podatnika");
    wybierz->setEnabled(false);

    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(opis, 1);
    wiersz->addWidget(wybierz);
    return wiersz;
}

// Year and month are replaced separately. In March, {2005, 0} becomes {2005, 3}, and a month of 13
// is replaced in the same way. The later code relies on a month from 1 to 12 for the list's index.
tMiesiacRoku UzupelnijDzisiejszym(tMiesiacRoku okres) {
    const QDate dzis = DzisiejszaData();
    return {okres.Rok > 0 ? okres.Rok : dzis.year(),
            QDate::isValid(dzis.year(), okres.Miesiac, 1) ? okres.Miesiac : dzis.month()};
}

} // namespace

Tform_stawkiZUS::Tform_stawkiZUS(tMiesiacRoku okres, int podatnik, int pracownik, QWidget* rodzic)
    : QDialog(rodzic), tabele_(podatnik, pracownik), okres_(UzupelnijDzisiejszym(okres)), listaLat_(new QComboBox),
      listaMiesiecy_(new QComboBox), rodzaje_(new QButtonGroup(this)) {
    setWindowTitle("Stawki ZUS");

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(WyborOkresu());
    uklad->addLayout(WierszPodatnika(podatnik));
    uklad->addWidget(WyborTabeli(podatnik));
    uklad->addLayout(SiatkaStawek());
    uklad->addSpacing(fontMetrics().height() / 2);
    uklad->addWidget(Przyciski());
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    SkalujOkno(*this);
    // Comes last because it sets the value of each edit and checks a radio button, so all of them
    // must exist by now.
    PokazStawki();
}

QLayout* Tform_stawkiZUS::WyborOkresu() {
    listaLat_->setObjectName("lista_rok");
    for (int rok = pierwszyRok; rok <= ostatniRok; ++rok)
        listaLat_->addItem(QString::number(rok));
    // A year outside the fixed range gets an item of its own, at the end where it belongs in
    // order: 1995 goes first and 2015 last. Without it PokazWybor could not select the year, and
    // the next change of period would read a wrong one from the list.
    if (okres_.Rok < pierwszyRok)
        listaLat_->insertItem(0, QString::number(okres_.Rok));
    if (okres_.Rok > ostatniRok)
        listaLat_->addItem(QString::number(okres_.Rok));
    listaMiesiecy_->setObjectName("lista_mies");
    // The months after September start with letters, so every item has a first character of its
    // own and one key is enough to find it. The items must stay in calendar order, since the index
    // plus one is the month.
    listaMiesiecy_->addItems({"1.Styczeń", "2.Luty", "3.Marzec", "4.Kwiecień", "5.Maj", "6.Czerwiec", "7.Lipiec",
                              "8.Sierpień", "9.Wrzesiń", "A.Październik", "B.Listopad", "C.Grudzień"});

    auto* wiersz = new QHBoxLayout;
    for (const auto& [napis, lista] : {std::pair{"&Rok:", listaLat_}, std::pair{"Miesiąc:", listaMiesiecy_}}) {
        auto* etykieta = new QLabel(napis);
        etykieta->setBuddy(lista);
        wiersz->addWidget(etykieta);
        wiersz->addWidget(lista);
        // The activated signal comes only from the person's choice. PokazWybor can thus set the
        // lists without starting another change of period.
        connect(lista, &QComboBox::activated, this, &Tform_stawkiZUS::PoZmianieOkresu);
    }
    wiersz->addStretch();
    return wiersz;
}

QWidget* Tform_stawkiZUS::WyborTabeli(int podatnik) {
    auto* grupa = new QGroupBox("Dla podatnika obowiązuje tabela");
    grupa->setObjectName("radio_rodzajDanych");
    grupa->setEnabled(podatnik != 0);
    // The button's id is the value of the table kind; PoZmianieTabeli casts it back and PokazWybor
    // finds the button by it.
    rodzaje_->addButton(new QRadioButton("&1. Tabela indywidualna"), static_cast<int>(tRodzajTabeli::Indywidualna));
    rodzaje_->addButton(new QRadioButton("&2. Tabela ogólna dla wszystkich"), static_cast<int>(tRodzajTabeli::Ogolna));
    auto* uklad = new QHBoxLayout(grupa);
    for (QAbstractButton* przycisk : rodzaje_->buttons())
        uklad->addWidget(przycisk);
    // Like activated above, idClicked is not sent when the code checks a button.
    connect(rodzaje_, &QButtonGroup::idClicked, this, &Tform_stawkiZUS::PoZmianieTabeli);
    return grupa;
}

QLayout* Tform_stawkiZUS::SiatkaStawek() {
    constexpr int kolumnaUdzialow = 2;
    auto* siatka = new QGridLayout;
    siatka->addWidget(NowyNaglowek("Płacone przez:"), 0, kolumnaUdzialow, 1, placacy.size());
    siatka->addWidget(new QLabel("Ubezpieczenie"), 1, 0, Qt::AlignBottom);
    siatka->addWidget(NowyNaglowek("Stawka"), 1, 1);
    for (int kolumna = kolumnaUdzialow; const tPlacacy& kto : placacy)
        siatka->addWidget(NowyNaglowek(QString(kto.Napis).replace(' ', '\n')), 1, kolumna++);

    for (const tUbezpieczenie& ubezpieczenie : ubezpieczenia) {
        // The two heading rows are already in the grid, so the first insurance lands in row 2 and
        // each next one below it.
        const int wiersz = siatka->rowCount();
        const QString nazwa = ubezpieczenie.Nazwa;
        siatka->addWidget(new QLabel(ubezpieczenie.Napis), wiersz, 0);
        siatka->addWidget(NowaStawka("St" + nazwa, false), wiersz, 1);
        for (int kolumna = kolumnaUdzialow; const tPlacacy& kto : placacy) {
            const bool rzadko = QString(ubezpieczenie.RzadkoPlacacy).contains(kto.Litera);
            if (rzadko || QString(ubezpieczenie.Placacy).contains(kto.Litera))
                siatka->addWidget(NowaStawka(nazwa + kto.Litera, rzadko), wiersz, kolumna);
            // Counts a column even when its cell is left empty, or the later shares would slide
            // under the wrong payer.
            ++kolumna;
        }
    }
    return siatka;
}

QWidget* Tform_stawkiZUS::NowaStawka(const QString& nazwa, bool srebrna) {
    auto* stawka = new TARVCurrEdit;
    // The object name is also the key under which the rate is read and stored, so renaming an edit
    // would change which rate it holds.
    stawka->setObjectName(nazwa);
    stawka->SetDisplayFormat("0.00%");
    stawka->setFixedWidth(znakowStawki * fontMetrics().horizontalAdvance('0'));
    if (srebrna)
        stawka->SetColor(kolorSrebrny);
    stawki_ << stawka;
    return stawka;
}

QWidget* Tform_stawkiZUS::Przyciski() {
    QDialogButtonBox* przyciski = PrzyciskiDialogu(*this, "&Akceptuj");
    QPushButton* zastosuj = przyciski->addButton("Zastosuj", QDialogButtonBox::ApplyRole);
    zastosuj->setObjectName("zastosuj");
    connect(zastosuj, &QPushButton::clicked, this, &Tform_stawkiZUS::Zapisz);
    DodajPrzyciskPomocy(*przyciski, kontekstPomocy);
    return przyciski;
}

void Tform_stawkiZUS::PokazStawki() {
    // The table in force for the month is asked for anew each time, so a change of month may also
    // change the table shown and its radio button.
    rodzaj_ = tabele_.Obowiazujaca(okres_);
    for (TARVCurrEdit* stawka : std::as_const(stawki_))
        stawka->SetValue(tabele_.Stawka(rodzaj_, stawka->objectName(), okres_));
    PokazWybor();
}

void Tform_stawkiZUS::PokazWybor() {
    listaLat_->setCurrentText(QString::number(okres_.Rok));
    listaMiesiecy_->setCurrentIndex(okres_.Miesiac - 1);
    rodzaje_->button(static_cast<int>(rodzaj_))->setChecked(true);
}

bool Tform_stawkiZUS::ZbierzZmiany() {
    // All edits are checked before the first is stored, so a bad number leaves tabele_ untouched.
    // The lists and buttons are then put back to the month and table on screen, as the person's
    // click has already moved them.
    if (!TARVCurrEdit::SprawdzWszystkie(*this)) {
        PokazWybor();
        return false;
    }
    for (const TARVCurrEdit* stawka : std::as_const(stawki_))
        tabele_.UstawStawke(rodzaj_, stawka->objectName(), okres_, stawka->Value());
    return true;
}

void Tform_stawkiZUS::PoZmianieOkresu() {
    if (!ZbierzZmiany())
        return;
    // Only now may the period change: ZbierzZmiany has just stored the edits under the old one.
    okres_ = {listaLat_->currentText().toInt(), listaMiesiecy_->currentIndex() + 1};
    PokazStawki();
}

void Tform_stawkiZUS::PoZmianieTabeli(int rodzaj) {
    if (!ZbierzZmiany())
        return;
    tabele_.Wybierz(static_cast<tRodzajTabeli>(rodzaj));
    // The kind is not taken from the button here; PokazStawki asks tabele_ which table is in force
    // after the choice.
    PokazStawki();
}

bool Tform_stawkiZUS::Zapisz() {
    // The edits must be collected first, or the last typed numbers would be missing from what is
    // saved. Zapisano is sent only when both steps succeed.
    if (!ZbierzZmiany() || !tabele_.Zapisz(rodzaj_))
        return false;
    emit Zapisano();
    return true;
}

void Tform_stawkiZUS::accept() {
    // When collecting or saving fails the dialog stays open, so the person can correct the rates
    // and try again.
    if (Zapisz())
        QDialog::accept();
}
