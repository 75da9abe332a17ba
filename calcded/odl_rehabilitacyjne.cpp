/*
 * Builds a two-page calculator dialog and keeps its results in step with what is typed. The edits
 * themselves hold the state: every editable amount or limit reports a text change to Przelicz,
 * which rewrites the read-only results and the total. The caller sets limits and expenses, runs
 * the dialog, and after acceptance reads the expenses and the deduction back from the same edits.
 * Acceptance passes through the checks in accept, so a negative amount keeps the dialog open.
 */
#include "calcded/odl_rehabilitacyjne.h"

#include "arvlib/controls/edycja.h"
#include "arvlib/controls/ikony.h"
#include "arvlib/controls/okna.h"
#include "calcded/grupa.h"
#include "modules/runtime/reguly/procedury_pol.h"
#include "platform/message_box.h"

#include <QAction>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {

// Indexed by month from 0. The character after each & is the month's Alt shortcut, so the twelve
// must differ; letters take over after 9.
constexpr std::array<const char*, miesiecyWRoku> nazwyMiesiecy{
    "&1.Styczeń", "&2.Luty",     "&3.Marzec",   "&4.Kwiecień",    "&5.Maj",      "&6.Czerwiec",
    "&7.Lipiec",  "&8.Sierpień", "&9.Wrzesień", "&A.Październik", "&B.Listopad", "&C.Grudzień"};

constexpr char napisWydatku[] = "Kwota wydatkowana";
constexpr char napisOdliczenia[] = "Kwota do odliczenia";
constexpr QColor kolorWyniku(0xC0, 0xC0, 0xC0);
constexpr QColor kolorGrupy(0xE4, 0xE2, 0xDE);
constexpr int odstepMiesiecy = 2;

// Made without a parent; the layout that takes the edit hands it to the page's widget, which then
// owns it.
TARVEdit* NowaEdycja(const QString& nazwa) {
    auto* edycja = new TARVEdit;
    edycja->setObjectName(nazwa);
    edycja->SetNumEdit(true);
    edycja->SetDisplayFormat("0.00 zł");
    return edycja;
}

TARVEdit* NowyWynik(const QString& nazwa) {
    TARVEdit* wynik = NowaEdycja(nazwa);
    wynik->setReadOnly(true);
    // Tab passes over results, yet a click still lets the person select and copy one.
    wynik->setFocusPolicy(Qt::ClickFocus);
    wynik->SetColor(kolorWyniku);
    return wynik;
}

QLabel* NowaEtykieta(const QString& napis, QWidget* kontrolka) {
    auto* etykieta = new QLabel(napis);
    // Without the buddy, the & in a label would not lead to its edit.
    etykieta->setBuddy(kontrolka);
    return etykieta;
}

/// Else says so of the amount, `czego` being what it is the amount of.
bool Nieujemna(TARVEdit& kwota, const QString& czego) {
    // Zero passes, so an expense left at 0 does not hold up acceptance.
    if (kwota.Value() >= 0)
        return true;
    // The edit at fault is brought forward before the message, so the person sees which amount is
    // meant.
    PrzejdzDoKontrolki(kwota);
    platform::Beep();
    platform::ShowMessage({"Kwota " + czego + " nie może być ujemna.\n\nProszę poprawić",
                           platform::MessageKind::Warning, platform::MessageButtons::Cancel});
    return false;
}

void Pogrub(QWidget& kontrolka) {
    QFont czcionka = kontrolka.font();
    czcionka.setBold(true);
    kontrolka.setFont(czcionka);
}

// Columns 0 and 1 share the spare width equally; a help button in column 2 keeps its own width.
QGridLayout* DodajGrupe(QLayout& uklad, const QString& nazwa, const QString& napis) {
    auto* grupa = new TARVGroupBox(napis, kolorGrupy);
    grupa->setObjectName(nazwa);
    uklad.addWidget(grupa);
    auto* siatka = new QGridLayout(grupa);
    siatka->setColumnStretch(0, 1);
    siatka->setColumnStretch(1, 1);
    return siatka;
}

} // namespace

// The help action must exist before the pages are built, since their help buttons take it as their
// default action. No amount is set here: Przelicz reads edits from both pages and the total row,
// so it may run only once all of them exist.
Tform_odlRehabilitacyjne::Tform_odlRehabilitacyjne(const ParametryProceduryPola& parametry, int rok,
                                                   const QString& opis, QWidget* rodzic)
    : QDialog(rodzic), parametry_(parametry), pomoc_(new QAction(Ikona("pomoc"), "Pomoc", this)) {
    setWindowTitle("Obliczenie kwoty odliczeń rehabilitacyjnych w roku " + QString::number(rok));
    pomoc_->setShortcut(Qt::Key_F1);
    connect(pomoc_, &QAction::triggered, this, [this] { PokazPomocPola(parametry_); });
    // The shortcut works across the dialog only because the action is added to the dialog itself.
    addAction(pomoc_);

    auto* naglowek = new QLabel(opis);
    naglowek->setObjectName("opis");
    // The description may carry a window title, and plain text keeps any markup characters in it
    // literal.
    naglowek->setTextFormat(Qt::PlainText);
    naglowek->setWordWrap(true);
    Pogrub(*naglowek);

    auto* strony = new QTabWidget;
    strony->setObjectName("TabbedNotebook1");
    strony->addTab(StronaLekow(), "&Leki");
    strony->addTab(StronaInnych(), "&Inne");

    auto* uklad = new QGridLayout(this);
    uklad->addWidget(naglowek, 0, 0, 1, 2);
    uklad->addWidget(strony, 1, 0);
    uklad->addLayout(WierszSumy(), 2, 0);
    QDialogButtonBox* przyciski = PrzyciskiDialogu(*this, "Akceptuj");
    przyciski->setOrientation(Qt::Vertical);
    uklad->addWidget(przyciski, 1, 1);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    // With the focus here, Enter accepts the amounts already filled in.
    przyciski->button(QDialogButtonBox::Ok)->setFocus();
}

QWidget* Tform_odlRehabilitacyjne::StronaLekow() {
    auto* strona = new QWidget;
    auto* siatka = new QGridLayout(strona);
    siatka->setVerticalSpacing(odstepMiesiecy);
    limitLekow_ = NowyLimit("leki");
    siatka->addWidget(NowaEtykieta("Dolny limit odliczeń w miesiącu:", limitLekow_), 0, 0, 1, 2, Qt::AlignRight);
    siatka->addWidget(limitLekow_, 0, 2);
    siatka->addWidget(NowyPrzyciskPomocy("btn_pom"), 0, 3);
    siatka->setRowMinimumHeight(1, 2 * fontMetrics().height());
    siatka->addWidget(new QLabel(napisWydatku), 1, 1, Qt::AlignBottom);
    siatka->addWidget(new QLabel(napisOdliczenia), 1, 2, Qt::AlignBottom);

    for (int miesiac = 0; miesiac < miesiecyWRoku; ++miesiac) {
        const QString numer = QString::number(miesiac + 1);
        // Names count months from 1 while the array counts from 0: January is leki_[0], with the
        // edits k1 and o1.
        const tPozycja& pozycja = leki_[miesiac] = {NowaKwota('k' + numer), NowyWynik('o' + numer)};
        // The grid grows by a row with each month. Rows 0 and 1 hold the limit and the headings,
        // so January lands in row 2 and December in row 13.
        const int wiersz = siatka->rowCount();
        siatka->addWidget(NowaEtykieta(nazwyMiesiecy[miesiac], pozycja.Wydatek), wiersz, 0);
        siatka->addWidget(pozycja.Wydatek, wiersz, 1);
        siatka->addWidget(pozycja.Odliczenie, wiersz, 2);
    }
    return strona;
}

QWidget* Tform_odlRehabilitacyjne::StronaInnych() {
    auto* strona = new QWidget;
    auto* uklad = new QVBoxLayout(strona);

    QGridLayout* limitowane = DodajGrupe(*uklad, "ARVGroupBox1", " Kwoty odliczeń ograniczone limitem:");
    limitInnych_ = NowyLimit("innyLimit");
    inne_ = {NowaKwota("kInne"), NowyWynik("oInne")};
    limitowane->addWidget(NowaEtykieta("Kwota limitu:", limitInnych_), 0, 0, Qt::AlignRight);
    limitowane->addWidget(limitInnych_, 0, 1);
    limitowane->addWidget(NowyPrzyciskPomocy("btn_pom2"), 0, 2);
    limitowane->addWidget(NowaEtykieta(napisWydatku, inne_.Wydatek), 1, 0);
    limitowane->addWidget(NowaEtykieta(napisOdliczenia, inne_.Odliczenie), 1, 1);
    limitowane->addWidget(inne_.Wydatek, 2, 0);
    limitowane->addWidget(inne_.Odliczenie, 2, 1);

    QGridLayout* pozostale = DodajGrupe(*uklad, "ARVGroupBox2", " Kwoty odliczeń bez limitu:");
    bezLimitu_ = NowaKwota("kBezLim");
    pozostale->addWidget(NowaEtykieta(napisWydatku, bezLimitu_), 0, 0);
    pozostale->addWidget(bezLimitu_, 1, 0);
    // Column 1 stays empty, so the amount is as wide as a half of the group.
    pozostale->addWidget(NowyPrzyciskPomocy("btn_pom3"), 1, 2);

    uklad->addStretch();
    return strona;
}

QLayout* Tform_odlRehabilitacyjne::WierszSumy() {
    razem_ = NowyWynik("Razem");
    QLabel* etykieta = NowaEtykieta("Razem odliczenia rehabilitacyjne:", razem_);
    Pogrub(*etykieta);
    Pogrub(*razem_);
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(etykieta, 1, Qt::AlignRight);
    wiersz->addWidget(razem_);
    return wiersz;
}

TARVEdit* Tform_odlRehabilitacyjne::NowaKwota(const QString& nazwa) {
    TARVEdit* kwota = NowaEdycja(nazwa);
    // Connected after the number format is set, so preparing the edit cannot start a calculation.
    connect(kwota, &QLineEdit::textChanged, this, &Tform_odlRehabilitacyjne::Przelicz);
    return kwota;
}

// A limit can be changed like an expense and recalculates too, but Tab skips it.
TARVEdit* Tform_odlRehabilitacyjne::NowyLimit(const QString& nazwa) {
    TARVEdit* limit = NowaKwota(nazwa);
    limit->setFocusPolicy(Qt::ClickFocus);
    return limit;
}

QWidget* Tform_odlRehabilitacyjne::NowyPrzyciskPomocy(const QString& nazwa) const {
    auto* przycisk = new QToolButton;
    przycisk->setObjectName(nazwa);
    przycisk->setDefaultAction(pomoc_);
    przycisk->setFocusPolicy(Qt::NoFocus);
    return przycisk;
}

// Does not recalculate directly; Przelicz follows from the text changes of the edits. The same
// holds for UstawWydatki, so either may be called first.
void Tform_odlRehabilitacyjne::UstawLimity(const tLimityRehabilitacji& limity) {
    limitLekow_->SetValue(limity.Leki);
    limitInnych_->SetValue(limity.Inne);
}

void Tform_odlRehabilitacyjne::UstawWydatki(const tWydatkiRehabilitacyjne& wydatki) {
    for (int miesiac = 0; miesiac < miesiecyWRoku; ++miesiac)
        leki_[miesiac].Wydatek->SetValue(wydatki.Leki[miesiac]);
    inne_.Wydatek->SetValue(wydatki.Inne);
    bezLimitu_->SetValue(wydatki.BezLimitu);
}

tWydatkiRehabilitacyjne Tform_odlRehabilitacyjne::DajWydatki() const {
    tWydatkiRehabilitacyjne wydatki{.Inne = inne_.Wydatek->Value(), .BezLimitu = bezLimitu_->Value()};
    std::ranges::transform(leki_, wydatki.Leki.begin(), [](const tPozycja& leki) { return leki.Wydatek->Value(); });
    return wydatki;
}

Real Tform_odlRehabilitacyjne::DajOdliczenie() const {
    return razem_->Value();
}

// The two limits work in opposite ways. Other expenses count up to theirs: with a limit of 2000,
// 2500 gives 2000 and 1500 gives 1500. Medicines count only above theirs, month by month: with a
// limit of 100, 150 gives 50 and 80 gives 0, so a cheap month never lowers the total. Expenses
// without a limit are added whole.
void Tform_odlRehabilitacyjne::Przelicz() {
    inne_.Odliczenie->SetValue(std::min(inne_.Wydatek->Value(), limitInnych_->Value()));
    Real razem = inne_.Odliczenie->Value() + bezLimitu_->Value();
    for (const auto& [wydatek, odliczenie] : leki_) {
        // Writing a result does not start Przelicz again, because only edits made by NowaKwota are
        // connected to it.
        odliczenie->SetValue(std::max<Real>(wydatek->Value() - limitLekow_->Value(), 0));
        razem += odliczenie->Value();
    }
    razem_->SetValue(razem);
}

bool Tform_odlRehabilitacyjne::BezUjemnych() const {
    const QString wydatkow = "wydatków";
    const QString limitu = "limitu";
    // Stops at the first negative amount, so the person gets one message at a time, with the
    // medicines checked first in month order.
    return std::ranges::all_of(leki_, [&](const tPozycja& leki) { return Nieujemna(*leki.Wydatek, wydatkow); }) &&
           Nieujemna(*inne_.Wydatek, wydatkow) && Nieujemna(*bezLimitu_, wydatkow) && Nieujemna(*limitLekow_, limitu) &&
           Nieujemna(*limitInnych_, limitu);
}

void Tform_odlRehabilitacyjne::accept() {
    // The order matters: the ban on changes is asked about only when every amount has passed. A
    // nonzero answer leaves the dialog open with its amounts intact.
    if (TARVCurrEdit::SprawdzWszystkie(*this) && BezUjemnych() && parametry_.Polecenie(polecenieCzyZakazZmian) == 0)
        QDialog::accept();
}
