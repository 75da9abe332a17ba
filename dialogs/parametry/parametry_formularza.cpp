/*
 * Builds a tabbed dialog from a document's parameters and gathers the person's choices without
 * writing to the document. NowyPrzelacznik creates a control for one flag, sets it from
 * poczatkowe_ and registers it in przelaczniki_; DajParametry later walks that map to put the
 * flags together again. The chosen fonts are held as the texts of two labels, the magnifier delay
 * in a spin box and the colours in kolory_, which the colour dialog edits as a copy. After
 * acceptance the caller collects everything through PrzeniesDo and DajCzasDlaLupy.
 */
#include "dialogs/parametry/parametry_formularza.h"

#include "arvlib/controls/ikony.h"
#include "arvlib/controls/okna.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "dialogs/kolory.h"
#include "dialogs/parametry/wybor_czcionki.h"
#include "formdoc/dokument/custom_formul.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

constexpr int kontekstPomocy = 9090;
constexpr QSize rozmiarRysunku{48, 16};
// Both lists travel together, because the colour dialog needs the Modulu colour of a number to
// restore it and the Biezace one to show it.
constexpr tListaKolorow listyKolorow[] = {tListaKolorow::Modulu, tListaKolorow::Biezace};

constexpr double najkrotszyCzasLupy = 0.5;
constexpr double najdluzszyCzasLupy = 99;
constexpr double krokCzasuLupy = 0.1;
// A double, so that dividing the whole milliseconds by it keeps the fraction: 1500 gives 1.5 and
// not 1.
constexpr double milisekundWSekundzie = 1000;

QPushButton* NowyPrzycisk(const QString& nazwa, const QString& napis, const QString& podpowiedz) {
    auto* przycisk = new QPushButton(napis);
    przycisk->setObjectName(nazwa);
    przycisk->setToolTip(podpowiedz);
    // An auto-default button would take the Enter key when it has the focus, instead of leaving it
    // to the dialog's default button.
    przycisk->setAutoDefault(false);
    return przycisk;
}

/// The choice that holds when the option of `opcja` is off.
QRadioButton* NowePrzeciwienstwo(const QRadioButton& opcja, const QString& nazwa, const QString& napis) {
    // This button is not entered in przelaczniki_, as its state is just the reverse of the
    // option's. The two exclude each other only while they share a parent, so both must be laid
    // out in the same group box.
    auto* przycisk = new QRadioButton(napis);
    przycisk->setObjectName(nazwa);
    przycisk->setChecked(!opcja.isChecked());
    return przycisk;
}

} // namespace

// One row describes one flag: the flag itself, the control's object name, its caption and its
// tooltip. The tooltip may be left out, as the radio buttons do.
struct Tform_paramFormul::tOpisPrzelacznika {
    TParametrFormul Parametr;
    const char* Nazwa;
    const char* Napis;
    const char* Podpowiedz = "";
};

// poczatkowe_ is copied before the body runs, because the pages built there read it for the first
// state of their controls.
Tform_paramFormul::Tform_paramFormul(const TCustomFormul& dokument, QWidget* rodzic)
    : QDialog(rodzic), poczatkowe_(dokument.DajParamFormul().Parametry()) {
    setWindowTitle("Parametry formularza");
    const TParamFormul& param = dokument.DajParamFormul();
    // Colours are numbered from 1 to MaxKolorow() inclusive. Filling the range without gaps
    // matters, since IloscKolorow later uses the size of the list as its highest number.
    for (int numer = 1; numer <= param.MaxKolorow(); ++numer) {
        for (const tListaKolorow lista : listyKolorow)
            UstawKolor(numer, lista, param.DajKolor(numer, lista).rgb());
    }

    auto* strony = new QTabWidget;
    strony->addTab(StronaWyswietlania(dokument), "&Wyświetlanie");
    strony->addTab(StronaObliczen(dokument), "&Obliczenia");
    strony->addTab(StronaInnych(param.CzasDlaLupy), "&Inne");

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(strony);
    uklad->addWidget(Przyciski());
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    SkalujOkno(*this);
}

// Works for check boxes and radio buttons alike, as it needs only what QAbstractButton offers. The
// control has no parent yet; it gets one when it is added to a page's layout.
template <class Przycisk>
Przycisk* Tform_paramFormul::NowyPrzelacznik(const tOpisPrzelacznika& opis) {
    auto* przelacznik = new Przycisk(opis.Napis);
    przelacznik->setObjectName(opis.Nazwa);
    przelacznik->setToolTip(opis.Podpowiedz);
    przelacznik->setChecked(poczatkowe_.testFlag(opis.Parametr));
    // Registration is what makes the option count in DajParametry. The flag is the key, so a
    // second control for the same flag would replace the first one here and the first would no
    // longer be read.
    przelaczniki_[opis.Parametr] = przelacznik;
    return przelacznik;
}

QWidget* Tform_paramFormul::StronaWyswietlania(const TCustomFormul& dokument) {
    // The check boxes appear on the page in the order of these rows, so a new option of this kind
    // needs only a row here.
    static constexpr tOpisPrzelacznika opcje[] = {
        {pwPochylaCzcionkaDanych, "przel_pochylaCzcionkaDanych", "&Wypełnienia pochyłą czcionką",
         "Czy wpisane dane mają być pisane pochyłą czcionką"},
        {pwWypelnieniaDuzymiLiterami, "przel_wypelnieniaDuzymiLiterami", "Wypełnienia &dużymi literami",
         "Czy wpisane dane mają być pisane dużymi literami"},
        {pwZeraKwotWidoczne, "przel_ZeraKwotWidoczne", "Widoczne kwoty zerowe",
         "Czy kwoty wynikowe jeśli są zerowe mają być widoczne"},
        {pwZeraNumerowWidoczne, "przel_zeraNumerowWidoczne", "Widoczne numery zerowe",
         "Czy numery wynikowe jeśli są zerowe mają być widoczne"},
        {pwodstepyMiedzyTys, "przel_odstepyMiedzyTys", "Odstępy między tysiącami",
         "Czy tysiące w kwotach mają być oddzielane odstępem"},
        {pwZakanczanieKwotBezDec, "przel_zakanczanieKwotBezDec", "Uzupełnianie kwot bez groszy znakami \",-\"",
         "Czy kwoty w pełnych złotych mają kończyć się kreską"},
    };
    auto* strona = new QWidget;
    auto* uklad = new QVBoxLayout(strona);
    uklad->addLayout(CzcionkiIKolory(dokument));
    for (const tOpisPrzelacznika& opcja : opcje)
        uklad->addWidget(NowyPrzelacznik<QCheckBox>(opcja));
    uklad->addWidget(GrupaPrzekreslania(dokument.PustePrzekreslane()));
    uklad->addWidget(GrupaSposobuWyswietlania());
    return strona;
}

QLayout* Tform_paramFormul::CzcionkiIKolory(const TCustomFormul& dokument) {
    auto* siatka = new QGridLayout;
    siatka->setColumnStretch(1, 1);

    // The label is first given its object name and tooltip by the caller, while the button gets
    // both inside DodajWyborCzcionki.
    czcionkaFormul_ = DodajWyborCzcionki(*siatka, 0, "button_czcionkiFormul", "Krój liter formularza");
    czcionkaFormul_->setObjectName("label_nazwaCzcionkiFormul");
    czcionkaFormul_->setToolTip("To jest wybrany krój liter formularza");
    // With fixed fonts the label stays empty and the button, reached as its buddy, is disabled.
    // PrzeniesDo takes the empty text as a sign to leave the form's font alone.
    if (dokument.CzcionkiStale()) {
        czcionkaFormul_->setEnabled(false);
        czcionkaFormul_->buddy()->setEnabled(false);
    } else {
        czcionkaFormul_->setText(dokument.DajParamFormul().NazwaCzcionkiFormul());
    }

    czcionkaPol_ = DodajWyborCzcionki(*siatka, 1, "BitBtn2", "Krój liter wypełnień");
    czcionkaPol_->setObjectName("label_nazwaCzcionkiPol");
    czcionkaPol_->setToolTip("To jest wybrany krój liter wypełnień");
    czcionkaPol_->setText(dokument.DajParamFormul().NazwaCzcionkiPol());

    QPushButton* kolory = NowyPrzycisk("BitBtn3", "Kolory", "Kolory formularza na ekranie");
    connect(kolory, &QPushButton::clicked, this, &Tform_paramFormul::WybierzKolory);
    siatka->addWidget(kolory, 2, 0);
    return siatka;
}

/// Answers the label that holds the font's name; the button is its buddy.
QLabel* Tform_paramFormul::DodajWyborCzcionki(QGridLayout& siatka, int wiersz, const QString& nazwa,
                                              const QString& napis) {
    QPushButton* przycisk = NowyPrzycisk(nazwa, napis, "Otwarcie planszy wyboru kroju liter");
    auto* czcionka = new QLabel;
    // Without this the label would guess the format and could read a name that looks like markup
    // as rich text.
    czcionka->setTextFormat(Qt::PlainText);
    czcionka->setBuddy(przycisk);
    // The label is the context of the connection, so the lambda cannot run after the label it
    // captured is gone. WybierzCzcionke works on a copy of the text, and the label changes only
    // when a font was chosen.
    connect(przycisk, &QPushButton::clicked, czcionka, [czcionka] {
        if (QString wybrana = czcionka->text(); WybierzCzcionke(wybrana, dlugoscNazwyCzcionki))
            czcionka->setText(wybrana);
    });
    siatka.addWidget(przycisk, wiersz, 0);
    siatka.addWidget(czcionka, wiersz, 1);
    return czcionka;
}

// The first check box governs the other three controls, while `dostepna` governs the group as a
// whole. Disabling never alters a check mark, so DajParametry still returns the flags of greyed
// controls as they were.
QWidget* Tform_paramFormul::GrupaPrzekreslania(bool dostepna) {
    auto* przekreslone = NowyPrzelacznik<QCheckBox>({pwPustePolaPrzekreslone, "przel_PustePolaPrzekreslone",
                                                     "Przekreślone", "Czy puste pola mają być przekreślane"});
    auto* tylkoWydruk =
        NowyPrzelacznik<QCheckBox>({pwNiePrzekrNaEkranie, "przel_niePrzekrNaEkranie", "Nie przekreślaj na ekranie",
                                    "Czy puste pola mają być przekreślane tylko na wydruku"});
    // One flag covers both radio buttons: set means the line, cleared means the cross. Only the
    // line's button is registered, and the cross takes the opposite state at the start.
    auto* linia = NowyPrzelacznik<QRadioButton>({pwPrzekrLinia, "przel_przekrLinia", "&1."});
    QRadioButton* krzyzyk = NowePrzeciwienstwo(*linia, "przel_przekrKrzyzyk", "&2.");
    linia->setIcon(Ikona("przekreslenie_linia"));
    linia->setIconSize(rozmiarRysunku);
    krzyzyk->setIcon(Ikona("przekreslenie_krzyzyk"));
    krzyzyk->setIconSize(rozmiarRysunku);

    auto* grupa = new QGroupBox("Przekreślanie pustych pól");
    grupa->setObjectName("grupa_przekreslanie");
    grupa->setEnabled(dostepna);
    auto* siatka = new QGridLayout(grupa);
    siatka->addWidget(przekreslone, 0, 0);
    siatka->addWidget(tylkoWydruk, 0, 1, 1, 2);
    siatka->addWidget(new QLabel("Sposób przekreślania:"), 1, 0);
    siatka->addWidget(linia, 1, 1);
    siatka->addWidget(krzyzyk, 1, 2);
    // toggled is emitted only on a change, so the first enabled state has to be set by hand before
    // connecting. The list's type is spelled out because check boxes and radio buttons have no
    // common type to deduce.
    for (QWidget* zalezny : std::initializer_list<QWidget*>{tylkoWydruk, linia, krzyzyk}) {
        zalezny->setEnabled(przekreslone->isChecked());
        connect(przekreslone, &QCheckBox::toggled, zalezny, &QWidget::setEnabled);
    }
    return grupa;
}

QWidget* Tform_paramFormul::GrupaSposobuWyswietlania() {
    // The registered button stands for pwTekstySzybkie. When the flag is cleared, "Dokładny"
    // starts checked instead, and choosing it later unchecks this one, which clears the flag in
    // DajParametry.
    auto* szybki = NowyPrzelacznik<QRadioButton>({pwTekstySzybkie, "przel_szybki", "&Szybki"});
    auto* grupa = new QGroupBox("Sposób wyświetlania rysunku na ekranie");
    grupa->setObjectName("przel_sposWyswietlania");
    auto* uklad = new QHBoxLayout(grupa);
    uklad->addWidget(NowePrzeciwienstwo(*szybki, "przel_dokladny", "&Dokładny"));
    uklad->addWidget(szybki);
    return grupa;
}

// Both options are enabled only where the document has a use for them. A disabled one still hands
// back the flag it was given.
QWidget* Tform_paramFormul::StronaObliczen(const TCustomFormul& dokument) {
    auto* wPomijanych = NowyPrzelacznik<QCheckBox>(
        {pwWyswOblWPomCzesciach, "przel_WyswOblWPomCzesciach", "Wyświetlanie obliczeń w pomijanych częściach",
         "Czy wyniki mają być widoczne także w częściach, których nie trzeba wypełniać"});
    wPomijanych->setEnabled(dokument.PomocniczeCzesci());
    auto* bezSkali = NowyPrzelacznik<QCheckBox>(
        {pwNieIndSkalPod, "przel_NieIndSkalPod", "NIE uwzględnianie indywidualnej skali podatku"});
    bezSkali->setEnabled(dokument.IndywidualnaSkala());

    auto* strona = new QWidget;
    auto* uklad = new QFormLayout(strona);
    uklad->addRow(wPomijanych);
    // Adding the row gives the check box its parent, so the page owns and deletes it even though
    // it is never seen.
    uklad->addRow(bezSkali);
    // The program offers no way of entering such a scale, so the option only keeps its state.
    bezSkali->hide();
    return strona;
}

QWidget* Tform_paramFormul::StronaInnych(int czasDlaLupy) {
    czasDlaLupy_ = new QDoubleSpinBox;
    czasDlaLupy_->setObjectName("edit_czasDlaLupy");
    czasDlaLupy_->setToolTip("Jak długo trzeba trzymać przycisk myszy, aby pojawiła się lupa");
    // The Polish locale writes and reads the fraction with a comma, as in 1,5, whatever the
    // system's settings are.
    czasDlaLupy_->setLocale(QLocale::Polish);
    // One decimal and the range limit what can be shown, and so what is answered: 1540 ms appears
    // as 1.5 and comes back as 1500, while 200 ms is raised to 0.5 and comes back as 500.
    czasDlaLupy_->setDecimals(1);
    czasDlaLupy_->setRange(najkrotszyCzasLupy, najdluzszyCzasLupy);
    czasDlaLupy_->setSingleStep(krokCzasuLupy);
    czasDlaLupy_->setValue(czasDlaLupy / milisekundWSekundzie);

    auto* strona = new QWidget;
    auto* uklad = new QFormLayout(strona);
    uklad->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    uklad->addRow("Czas dla lupy (w sek.):", czasDlaLupy_);
    return strona;
}

QWidget* Tform_paramFormul::Przyciski() {
    // The lines below use the Ok and Cancel buttons without a check, so the box made here must
    // contain both.
    QDialogButtonBox* przyciski = PrzyciskiDialogu(*this, "&Akceptuj");
    przyciski->button(QDialogButtonBox::Ok)->setToolTip("Akceptacja ustawień");
    przyciski->button(QDialogButtonBox::Cancel)->setToolTip("Rezygnacja ze zmian");
    DodajPrzyciskPomocy(*przyciski, kontekstPomocy)->setToolTip("Szersza pomoc");
    return przyciski;
}

void Tform_paramFormul::WybierzKolory() {
    // The colour dialog works on its own copy of both lists, so nothing in kolory_ changes until
    // it is accepted.
    const OknoModalne<Tform_kolory> kolory(this);
    // The count of the Biezace list serves as the last number: three colours must be 1, 2 and 3. A
    // gap would leave the highest number out.
    for (int numer = 1; numer <= IloscKolorow(); ++numer) {
        for (const tListaKolorow lista : listyKolorow)
            kolory->UstawKolor(numer, lista, DajKolor(numer, lista));
    }
    if (kolory->exec() != Accepted)
        return;
    // Only the Biezace list comes back, since the colour dialog's commands never alter the Modulu
    // one. The numbers are already in the map, so its size stays put during the loop.
    for (int numer = 1; numer <= IloscKolorow(); ++numer)
        UstawKolor(numer, tListaKolorow::Biezace, kolory->DajKolor(numer, tListaKolorow::Biezace));
}

TParametryFormul Tform_paramFormul::DajParametry() const {
    // Options without a control end cleared.
    TParametryFormul parametry;
    // A registered radio button is read like a check box: checked sets its flag, and its
    // unregistered counterpart being checked shows up here as a cleared flag.
    for (const auto& [parametr, przelacznik] : przelaczniki_.asKeyValueRange())
        parametry.setFlag(parametr, przelacznik->isChecked());
    return parametry;
}

// Writes the choices into `param` whatever the dialog's result was, so the caller must call it
// only after acceptance. The magnifier delay is not among them and has to be fetched with
// DajCzasDlaLupy.
void Tform_paramFormul::PrzeniesDo(TParamFormul& param) const {
    for (int numer = 1; numer <= IloscKolorow(); ++numer)
        param.UstawKolor(numer, tListaKolorow::Biezace, DajKolor(numer, tListaKolorow::Biezace));
    // The text is empty when the document's fonts are fixed; writing it would wipe the name kept
    // in the parameters.
    if (!czcionkaFormul_->text().isEmpty())
        param.SetNazwaCzcionki(tCzcionkaFormularza::Tekstow, czcionkaFormul_->text());
    param.SetNazwaCzcionki(tCzcionkaFormularza::Pol, czcionkaPol_->text());
    // This replaces the whole set of flags, so it relies on every option that should survive
    // having a registered control, even a hidden one.
    param.SetParametry(DajParametry());
}

int Tform_paramFormul::DajCzasDlaLupy() const {
    // Decimal fractions are not exact in binary, so the product may fall just short of a whole
    // number. Rounding makes 0.7 s exactly 700 ms, where a plain conversion could cut it to 699.
    return qRound(czasDlaLupy_->value() * milisekundWSekundzie);
}
