/*
 * Assembles the print panel from group boxes and ties the settings' controls to the engine,
 * wydruk_, which holds the values. Kratka, Wybor and Licznik create a control, name it and bind it
 * to one option or parameter; UzaleznijOdOpcji then makes some controls depend on another option,
 * and SledzUstawienia refreshes texts that follow the settings. The panel keeps just a reference
 * to the engine and no copy of a setting. Przycisk connects the buttons to the panel's own
 * commands.
 */
#include "formwin/print/okna/panel_wydruku.h"

#include "formwin/print/okna/elementy.h"
#include "formwin/print/okna/powiazania.h"
#include "formwin/print/okna/widok_wydruku.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// The buddy gives the label's & shortcut its target: the key moves the focus to kontrolka. napis
// may be empty when the text is set later.
QLabel* Podpis(const QString& napis, QWidget* kontrolka) {
    auto* podpis = new QLabel(napis);
    podpis->setBuddy(kontrolka);
    return podpis;
}

/// A label whose text changes keeps one width, so that the dialog keeps its size.
void RezerwujMiejsce(QLabel& podpis, const QStringList& napisy) {
    // Each text is put into the label and measured through sizeHint(), which leaves the last one
    // standing, so the right text has to be set after this call.
    int szerokosc = 0;
    for (const QString& napis : napisy) {
        podpis.setText(napis);
        szerokosc = std::max(szerokosc, podpis.sizeHint().width());
    }
    podpis.setMinimumWidth(szerokosc);
}

QString OpisKorekty(const tKorektaStrony& korekta) {
    // Both axes must be untouched for the short text. Scales of 102.5 and 100 read "102,5 % × 100
    // %" under a Polish locale, since %L formats numbers by locale.
    if (korekta.SkalaX == bezKorekty && korekta.SkalaY == bezKorekty)
        return "- bez korekty -";
    return QString("%L1 % × %L2 %").arg(static_cast<double>(korekta.SkalaX)).arg(static_cast<double>(korekta.SkalaY));
}

/// Each row is a list of controls; a control alone in its row takes all the columns.
QGroupBox* Grupa(const QString& tytul, const QList<QWidgetList>& wiersze) {
    auto* grupa = new QGroupBox(tytul);
    auto* siatka = new QGridLayout(grupa);
    for (int wiersz = 0; wiersz < wiersze.size(); ++wiersz) {
        const QWidgetList& kontrolki = wiersze[wiersz];
        // The span of -1 is resolved against the finished grid, so a lone control also stretches
        // over columns that a later row adds.
        for (int kolumna = 0; kolumna < kontrolki.size(); ++kolumna)
            siatka->addWidget(kontrolki[kolumna], wiersz, kolumna, 1, kontrolki.size() == 1 ? -1 : 1);
    }
    return grupa;
}

} // namespace

TPanelWydruku::TPanelWydruku(TWydrukFormul& wydruk, QWidget* rodzic) : QWidget(rodzic), wydruk_(wydruk) {
    auto* uklad = new QGridLayout(this);
    uklad->setContentsMargins({});
    uklad->addLayout(WierszDrukarki(), 0, 0, 1, -1);
    // The preview stands beside all three rows of groups and, as column 0 alone has a stretch, it
    // takes the extra width.
    uklad->addLayout(Podglad(), 1, 0, 3, 1);
    uklad->addWidget(GrupaWarstw(), 1, 1);
    uklad->addWidget(GrupaRozmiaru(), 1, 2);
    uklad->addWidget(GrupaUkladu(), 2, 1);
    uklad->addWidget(GrupaPrzesuniec(), 2, 2);
    uklad->addWidget(GrupaStron(), 3, 1, 1, 2);
    uklad->setColumnStretch(0, 1);
}

QLayout* TPanelWydruku::WierszDrukarki() {
    auto* lista = new TListaDrukarek(wydruk_);
    lista->setObjectName("ListaDrukarek1");
    QPushButton* test = Przycisk("BitBtn4", "Test", &TPanelWydruku::TestujMarginesy);
    test->setToolTip("Test marginesów drukarki");
    QPushButton* kolory = Przycisk("BitBtn7", "Kolory", &TPanelWydruku::WybierzKolory);
    kolory->setToolTip("Kolory formularza na wydruku");
    QPushButton* sterownik = Przycisk("BitBtn3", "&A.", &TPanelWydruku::UstawSterownik);
    sterownik->setToolTip("Papier i inne ustawienia drukarki");
    QPushButton* dodatkowe = Przycisk("BitBtn8", "&B", &TPanelWydruku::UstawParametryDrukarki);
    dodatkowe->setToolTip("Dodatkowe parametry drukarki");

    lista->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(Grupa("Drukarka", {{lista, test, kolory}}), 1);
    wiersz->addWidget(Grupa("Parametry drukarki", {{sterownik, dodatkowe}}));
    return wiersz;
}

QLayout* TPanelWydruku::Podglad() {
    auto* widok = new TWidokWydruku(wydruk_);
    widok->setObjectName("WidokWydruku1");
    QPushButton* powieksz = Przycisk("BitBtn6", "&+", &TPanelWydruku::PowiekszPodglad);
    powieksz->setToolTip("Widok wydruku na całym ekranie");

    auto* kolumna = new QVBoxLayout;
    kolumna->addWidget(widok);
    kolumna->addWidget(powieksz, 0, Qt::AlignRight);
    return kolumna;
}

QWidget* TPanelWydruku::GrupaWarstw() {
    return Grupa("Co drukować", {{Kratka("Obliczenia_Component", " &1. Obliczenia", pwObliczenia)},
                                 {Kratka("Ramki_Component", " &2. Ramki", pwRamki)},
                                 {Kratka("OpisyPol_Component", " &3. Opisy pól", pwOpisyPol)},
                                 {Kratka("Zacieniowania_Component", " &4. Zacieniowania", pwZacieniowania)}});
}

// The three radio buttons end up with the group box as their common parent, which is what makes
// them exclude one another in Qt, though each is bound to an option of its own.
QWidget* TPanelWydruku::GrupaRozmiaru() {
    QRadioButton* wgSkali = Wybor("WgSkali_Component", "Według ska&li:", pwWgSkali);
    QSpinBox* skala = Licznik("Skala_Component", tParametrWydruku::Skala, przyrostekProcent);
    UzaleznijOdOpcji(*skala, wydruk_, pwWgSkali);
    // clicked comes from the person's own choice and not from setChecked(), so a setting changed
    // by the program does not pull the focus into the scale box. qOverload picks the setFocus()
    // without a reason argument.
    connect(wgSkali, &QRadioButton::clicked, skala, qOverload<>(&QWidget::setFocus));
    QCheckBox* proporcje = Kratka("ZachowajProporcje_Component", "Zac&howaj proporcje", pwZachowajProp);
    UzaleznijOdOpcji(*proporcje, wydruk_, pwDopasujDoKartki);
    QPushButton* korekta = Przycisk("btn_korekta", "Korekta", &TPanelWydruku::KorygujWielkosc);
    // The correction and the proportions box depend on the same option in opposite senses: one
    // belongs to printing without fitting, the other to fitting.
    UzaleznijOdOpcji(*korekta, wydruk_, pwDopasujDoKartki, true);
    SledzUstawienia(*korekta, wydruk_, [this, korekta] { korekta->setToolTip(OpisKorekty(wydruk_.Korekta())); });

    return Grupa("Rozmiar",
                 {{Wybor("OryginalnyRozmiar_Component", "&Oryginalny rozmiar", pwOryginalnyRozmiar), korekta},
                  {wgSkali, skala},
                  {Wybor("DopasujDoKartki_Component", "&Dopasuj ->", pwDopasujDoKartki), proporcje}});
}

QWidget* TPanelWydruku::GrupaUkladu() {
    // Both orientation buttons are bound to the one option pwPoziomo. The upright one is bound in
    // reverse, so it stands for the option being off.
    return Grupa("Układ kartki", {{Wybor("Pionowo_Component", "P&ionowo", pwPoziomo, true)},
                                  {Wybor("Poziomo_Component", "Po&ziomo", pwPoziomo)},
                                  {Kratka("DwieStrony_Component", "D&wie strony razem", pwDwieStrony)},
                                  {Przycisk("btn_przes2", "Przesunięcie", &TPanelWydruku::PrzesunDrugaStrone)}});
}

QWidget* TPanelWydruku::GrupaPrzesuniec() {
    QSpinBox* wPrawo = Licznik("PrzesWPrawo_Component", tParametrWydruku::PrzesWPrawo, przyrostekMm);
    QSpinBox* wDol = Licznik("PrzesWDol_Component", tParametrWydruku::PrzesWDol, przyrostekMm);
    QLabel* podpisPrawo = Podpis({}, wPrawo);
    QLabel* podpisDol = Podpis({}, wDol);
    const QStringList prawo{"lewy marg&ines :", "Przesunięcie: (-) lewo, (+) prawo:"};
    const QStringList dol{"&górny margines :", "Przesunięcie: (-) góra, (+) dół:"};
    // Both labels are measured against all four texts, so they get the same width whichever option
    // is on. This must come before the tracking below, because measuring changes the text.
    RezerwujMiejsce(*podpisPrawo, prawo + dol);
    RezerwujMiejsce(*podpisDol, prawo + dol);
    SledzUstawienia(*podpisPrawo, wydruk_, [this, podpisPrawo, podpisDol, prawo, dol] {
        // With pwUsunMarg on, the two numbers are captioned as margins (entry 0); with it off, as
        // signed shifts to the left or right, up or down (entry 1). One tracker, hung on
        // podpisPrawo, sets both labels.
        const bool odBrzegu = wydruk_.Opcja(pwUsunMarg);
        podpisPrawo->setText(prawo[odBrzegu ? 0 : 1]);
        podpisDol->setText(dol[odBrzegu ? 0 : 1]);
    });
    // Fitting fills the printable area whatever the shifts say.
    for (QWidget* przesuniecie : std::initializer_list<QWidget*>{wPrawo, wDol, podpisPrawo, podpisDol})
        UzaleznijOdOpcji(*przesuniecie, wydruk_, pwDopasujDoKartki, true);
    QCheckBox* usun = Kratka("UsunMargines", "Usuń or&yginalny lewy i górny margines", pwUsunMarg);
    UzaleznijOdOpcji(*usun, wydruk_, pwDopasujDoKartki, true);
    QCheckBox* osobno = Kratka("KazdaStronaOsobno_Component", "Ustaw k&ażdą stronę osobno", pwKazdaStronaOsobno);
    QCheckBox* orientacja = Kratka("OsobnoOrientacjaStrony", "Także orientację", pwOsobnoOrientacjaStrony);
    UzaleznijOdOpcji(*orientacja, wydruk_, pwKazdaStronaOsobno);

    return Grupa("Położenie na kartce", {{podpisPrawo, wPrawo}, {podpisDol, wDol}, {usun}, {osobno, orientacja}});
}

QWidget* TPanelWydruku::GrupaStron() {
    // The two page counters are bound separately and put in no order here;
    // TForm_WydrukFormul::Zastosuj raises the last page when it is below the first.
    QSpinBox* od = Licznik("OdStrony_Component", tParametrWydruku::OdStrony);
    QSpinBox* doStrony = Licznik("DoStrony_Component", tParametrWydruku::DoStrony);
    QSpinBox* kopie = Licznik("IlKopii_Component", tParametrWydruku::IlKopii);
    QCheckBox* nieparzyste = Kratka("NajpierwNiepar", "Na&jpierw nieparzyste", pwNajpierwNiepar);
    QCheckBox* odwrotnie = Kratka("ParzysteOdwrotnie", "Parzyste odwrotnie", pwParzysteOdwrotnie);
    UzaleznijOdOpcji(*odwrotnie, wydruk_, pwNajpierwNiepar);

    return Grupa("Strony", {{Podpis("od &strony:", od), od, nieparzyste, Podpis("il&.kopii:", kopie), kopie},
                            {Podpis("do strony:", doStrony), doStrony, odwrotnie}});
}

QCheckBox* TPanelWydruku::Kratka(const QString& nazwa, const QString& napis, TCoWWydruku opcja) {
    auto* kratka = new QCheckBox(napis);
    kratka->setObjectName(nazwa);
    PowiazOpcje(*kratka, wydruk_, opcja);
    return kratka;
}

QRadioButton* TPanelWydruku::Wybor(const QString& nazwa, const QString& napis, TCoWWydruku opcja, bool odwrotnie) {
    auto* wybor = new QRadioButton(napis);
    wybor->setObjectName(nazwa);
    PowiazOpcje(*wybor, wydruk_, opcja, odwrotnie);
    return wybor;
}

QSpinBox* TPanelWydruku::Licznik(const QString& nazwa, tParametrWydruku parametr, const QString& przyrostek) {
    // The engine's limits are set before the value is bound. A plain QSpinBox runs from 0 to 99
    // and would clamp a negative shift or a larger number. The limits are read once, when the
    // control is built.
    QSpinBox* licznik = NowyLicznik(wydruk_.GraniceParametru(parametr), przyrostek);
    licznik->setObjectName(nazwa);
    PowiazParametr(*licznik, wydruk_, parametr);
    return licznik;
}

QPushButton* TPanelWydruku::Przycisk(const QString& nazwa, const QString& napis, void (TPanelWydruku::*dzialanie)()) {
    auto* przycisk = new QPushButton(napis);
    przycisk->setObjectName(nazwa);
    // Push buttons in a QDialog are auto-default, so one that has the focus would answer Enter in
    // place of the dialog's print button.
    przycisk->setAutoDefault(false);
    connect(przycisk, &QPushButton::clicked, this, dzialanie);
    return przycisk;
}
