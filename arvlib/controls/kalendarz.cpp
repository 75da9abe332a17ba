/*
 * Lets a person pick a date in a modal dialog whose single source of truth is the calendar's
 * selected date. The spin boxes and month tabs only mirror it. A change in one of them goes to
 * UstawMiesiac, which selects a new date, and the calendar's signal then has PokazWybranaDate
 * refresh the others. The circle closes by itself, because the Qt setters used here signal only
 * when the value differs.
 */
#include "arvlib/controls/kalendarz.h"

#include "arvlib/controls/okna.h"
#include "platform/clock.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>

#include <algorithm>
#include <array>

namespace {

constexpr int pierwszyRok = 1900;
constexpr int ostatniRok = 2999;
// In calendar order, as a tab's index plus one is its month. Each ampersand marks a different
// letter, so every month has its own Alt key.
constexpr std::array skrotyMiesiecy{"&Sty", "&Lut", "&Mar", "&Kwi", "Ma&j", "&Cze",
                                    "Li&p", "Si&e", "&Wrz", "P&aź", "L&is", "&Gru"};
constexpr int liczbaMiesiecy = skrotyMiesiecy.size();

QCalendarWidget* DniMiesiaca(QWidget* rodzic) {
    auto* dni = new QCalendarWidget(rodzic);
    dni->setObjectName("Calendar1");
    dni->setToolTip("Dni miesiąca");
    dni->setLocale(QLocale::Polish);
    dni->setFirstDayOfWeek(Qt::Sunday);
    // The last day is reckoned back from 1 January 3000, so the calendar takes every day of the
    // years that the year box offers.
    dni->setDateRange({pierwszyRok, 1, 1}, QDate(ostatniRok + 1, 1, 1).addDays(-1));
    dni->setNavigationBarVisible(false);
    dni->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    dni->setDateEditEnabled(false);
    dni->setGridVisible(true);
    // Where the desktop's font makes the rows taller than the calendar, a pressed day would scroll its row up
    // before the release, which then took the day a week later.
    if (auto* tabela = dni->findChild<QAbstractItemView*>())
        tabela->setAutoScroll(false);
    return dni;
}

QTabBar* ZakladkiMiesiecy(QWidget* rodzic) {
    auto* zakladki = new QTabBar(rodzic);
    zakladki->setObjectName("TabSet1");
    zakladki->setToolTip("Nazwy miesięcy");
    zakladki->setShape(QTabBar::RoundedSouth);
    zakladki->setUsesScrollButtons(false);
    zakladki->setDrawBase(false);
    // Twelve tabs of the usual width would make the days needlessly wide.
    zakladki->setStyleSheet(
        "QTabBar::tab { padding: 5px 8px; border: none; }"
        "QTabBar::tab:selected { background: palette(highlight); color: palette(highlighted-text); }");
    for (const char* skrot : skrotyMiesiecy)
        zakladki->addTab(skrot);
    return zakladki;
}

QSpinBox* Licznik(QWidget* rodzic, const char* nazwa, int od, int doWartosci) {
    auto* licznik = new QSpinBox(rodzic);
    licznik->setObjectName(nazwa);
    licznik->setRange(od, doWartosci);
    return licznik;
}

} // namespace

TKalendarz::TKalendarz(QWidget* wlasciciel)
    : QDialog(wlasciciel), dni_(DniMiesiaca(this)), miesiace_(ZakladkiMiesiecy(this)),
      rok_(Licznik(this, "Edit_Rok", pierwszyRok, ostatniRok)),
      miesiac_(Licznik(this, "edit_mies", 1, liczbaMiesiecy)) {
    setWindowTitle("Wybór daty");
    miesiac_->setToolTip("numer miesiąca");

    QDialogButtonBox* przyciski = PrzyciskiDialogu(*this, "&Akceptuj");
    akceptuj_ = przyciski->button(QDialogButtonBox::Ok);
    akceptuj_->setObjectName("OKBtn");
    akceptuj_->setToolTip("Akceptacja wybranej daty");
    QPushButton* anuluj = przyciski->button(QDialogButtonBox::Cancel);
    anuluj->setObjectName("CancelBtn");
    anuluj->setText("Anuluj"); // Alt+A is October's
    anuluj->setToolTip("Zaniechanie wyboru daty");
    UlozKontrolki(przyciski);

    // Connected only now: setting the ranges and adding the first tab already emit signals, which
    // would have moved the date while the dialog was being built.
    connect(dni_, &QCalendarWidget::selectionChanged, this, &TKalendarz::PokazWybranaDate);
    connect(dni_, &QCalendarWidget::activated, this, &QDialog::accept);
    // The wheel turns the page and leaves the selection behind. Queued, so that a click has chosen its day first.
    connect(
        dni_, &QCalendarWidget::currentPageChanged, this,
        [this] { UstawMiesiac(dni_->yearShown(), dni_->monthShown()); }, Qt::QueuedConnection);
    connect(rok_, &QSpinBox::valueChanged, this, [this](int rok) { UstawMiesiac(rok, DajDate().month()); });
    connect(miesiac_, &QSpinBox::valueChanged, this, [this](int miesiac) { UstawMiesiac(DajDate().year(), miesiac); });
    // Tabs count from 0, months from 1.
    connect(miesiace_, &QTabBar::currentChanged, this, [this](int nr) { UstawMiesiac(DajDate().year(), nr + 1); });
    UstawDate({});
    dni_->setFocus();
}

void TKalendarz::UstawDate(QDate data) {
    dni_->setSelectedDate(data.isValid() ? data : platform::Today());
    // Called directly as well, because selecting the date that is already selected emits nothing.
    // Without it a new dialog, whose calendar starts at today, would keep 1900 in the year box and
    // no date on its button.
    PokazWybranaDate();
}

QDate TKalendarz::DajDate() const {
    return dni_->selectedDate();
}

void TKalendarz::UlozKontrolki(QWidget* przyciski) {
    auto* kartka = new QVBoxLayout;
    kartka->setSpacing(0);
    kartka->addWidget(dni_);
    kartka->addWidget(miesiace_);

    auto* dol = new QHBoxLayout;
    dol->addWidget(new QLabel("Rok"));
    dol->addWidget(rok_);
    dol->addWidget(new QLabel("Miesiąc"));
    dol->addWidget(miesiac_);
    dol->addWidget(przyciski, 1);

    auto* uklad = new QVBoxLayout(this);
    // The dialog takes the size its contents ask for and cannot be resized.
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    uklad->addLayout(kartka);
    uklad->addLayout(dol);
}

// Keeps the day where the month has it and otherwise takes the month's last: 31 January moved to
// February 2023 becomes the 28th. The day is not remembered, so going on to March gives 28 March.
void TKalendarz::UstawMiesiac(int rok, int miesiac) {
    const int ostatniDzien = QDate(rok, miesiac, 1).daysInMonth();
    dni_->setSelectedDate({rok, miesiac, std::min(DajDate().day(), ostatniDzien)});
}

void TKalendarz::PokazWybranaDate() {
    // Taken once, before the setters below. Each of them may call back into UstawMiesiac, which
    // then selects this same date again and so changes nothing.
    const QDate data = DajDate();
    rok_->setValue(data.year());
    miesiac_->setValue(data.month());
    miesiace_->setCurrentIndex(data.month() - 1);
    // The accept button carries the date that the dialog will return.
    akceptuj_->setText(data.toString("dd-MM-yyyy"));
}

bool WybierzDate(QDate& data, QWidget* wlasciciel) {
    const OknoModalne<TKalendarz> okno(wlasciciel ? wlasciciel : AktywneOkno());
    okno->UstawDate(data);
    // On refusal the caller's date is left as it was.
    if (okno->exec() != QDialog::Accepted)
        return false;
    data = okno->DajDate();
    return true;
}
