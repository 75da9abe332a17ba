/*
 * Lets a person pick a word for an editor and change the dictionaries on the way. All changes go
 * to the copy roboczy_, and pokazany_ names the dictionary whose words the grid holds. The grid is
 * only a view: ZatwierdzSiatke writes its words back and WypelnijSiatke refills it, so the first
 * must run before the dictionary is switched, words are imported or the dialog is accepted.
 * WybierzSlowo chooses the dictionary, runs the dialog and returns the word.
 */
#include "dialogs/slowniki/edytor_slownika.h"

#include "arvlib/controls/ikony.h"
#include "arvlib/controls/okna.h"
#include "arvlib/controls/polozenie_okna.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "dialogs/slowniki/import_slow.h"
#include "dialogs/slowniki/siatka_slow.h"
#include "dialogs/slowniki/wybor_slownika.h"
#include "formdoc/program/katalogi.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <array>

namespace {

constexpr QSize najmniejszyRozmiar(449, 238);
constexpr QSize zwyklyRozmiar(500, 320);
constexpr int wierszeListySlownikow = 16;

// These keys move through the grid while the search field has the keyboard, so Home and End do not
// move the cursor within the search text.
bool CzyKlawiszSiatki(int klawisz) {
    constexpr std::array klawisze{Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                  Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    return std::ranges::find(klawisze, klawisz) != klawisze.end();
}

void DodajZEtykieta(QBoxLayout& uklad, const QString& napis, QWidget* kontrolka) {
    auto* etykieta = new QLabel(napis);
    etykieta->setBuddy(kontrolka);
    uklad.addWidget(etykieta);
    uklad.addWidget(kontrolka, 1);
}

} // namespace

Tform_edytorSlownika::Tform_edytorSlownika(QWidget* rodzic, TARVDict& slownik)
    : QDialog(rodzic), slownik_(slownik), roboczy_(slownik), szukaj_(new QLineEdit(this)),
      listaSlownikow_(new QComboBox(this)), siatka_(new TSiatkaSlow(this)) {
    setWindowTitle("Wybór ze słownika");
    siatka_->setObjectName("grid");
    connect(siatka_, &QListWidget::doubleClicked, this, &QDialog::accept);

    auto* srodek = new QHBoxLayout;
    srodek->addWidget(siatka_, 1);
    srodek->addWidget(PanelEdycji());
    QDialogButtonBox* przyciski = PrzyciskiDialogu(*this, "&Wybierz");
    DodajPrzyciskPomocy(*przyciski, 0);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(PanelSzukania());
    uklad->addLayout(srodek, 1);
    uklad->addWidget(przyciski);

    // Needs both panels built, as it reads the search text and sets the state of the buttons made
    // in PanelEdycji. No dictionary is shown yet, so those buttons start disabled.
    WypelnijSiatke();
    SkalujOkno(*this);
    // Takes the larger value of each dimension: a hint of 460 by 200 gives 460 by 238.
    setMinimumSize(najmniejszyRozmiar.expandedTo(minimumSizeHint()));
    resize(zwyklyRozmiar);
    szukaj_->setFocus();
}

void Tform_edytorSlownika::UstawSlownik(const QString& nazwa) {
    // The grid is filled by the handler of currentIndexChanged, which runs only if the index
    // really changes.
    listaSlownikow_->setCurrentIndex(roboczy_.IndeksSlownika(nazwa));
}

void Tform_edytorSlownika::UstawTekst(const QString& szukany) {
    szukaj_->setText(szukany);
}

QString Tform_edytorSlownika::DajTekst() const {
    return siatka_->BiezaceSlowo();
}

void Tform_edytorSlownika::UstawPrzy(const QWidget& kontrolka) {
    const QRect ekran = kontrolka.screen()->availableGeometry();
    const QRect pole(kontrolka.mapToGlobal(QPoint()), kontrolka.size());
    // The frame is not known before the window is shown.
    const int pasekTytulu = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // For a field from 780 to 800 on a screen from 0 to 1039, with a title bar of 30, there are
    // 209 pixels below and 750 above.
    const int ponizej = ekran.bottom() - pole.bottom() - pasekTytulu;
    const int powyzej = pole.top() - ekran.top() - pasekTytulu;

    int gora = pole.bottom() + 1;
    // A window 320 high does not fit into those 209 but does fit above, so its top becomes 780 -
    // 30 - 320 = 430. If neither side has room it stays below and shrinks, though not under its
    // minimum height.
    if (ponizej < height() && powyzej >= height())
        gora = pole.top() - pasekTytulu - height();
    else if (ponizej < height())
        resize(width(), std::max(ponizej, minimumHeight()));
    // QRect's right and bottom are the last pixels inside, hence the + 1. A field at 1800 on a
    // screen ending at 1919 puts a window 500 wide at 1420. The left edge is applied last, so it
    // wins when the window is wider than the screen.
    move(std::max(ekran.left(), std::min(pole.left(), ekran.right() + 1 - width())),
         std::min(gora, ekran.bottom() + 1 - pasekTytulu - height()));
}

void Tform_edytorSlownika::accept() {
    const KursorNaCzas klepsydra;
    // The grid's words have to reach the copy before the copy replaces the dictionaries, or the
    // latest edits would not be saved. slownik_ is a reference, so the assignment changes the
    // caller's object; a cancelled dialog never gets here.
    ZatwierdzSiatke();
    slownik_ = roboczy_;
    slownik_.Zapisz();
    QDialog::accept();
}

bool Tform_edytorSlownika::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt != szukaj_ || zdarzenie->type() != QEvent::KeyPress ||
        !CzyKlawiszSiatki(static_cast<QKeyEvent*>(zdarzenie)->key()))
        return QDialog::eventFilter(obiekt, zdarzenie);
    // The grid gets the key although the field keeps the focus. Returning true stops the field
    // from handling it as well.
    QCoreApplication::sendEvent(siatka_, zdarzenie);
    zdarzenie->accept();
    return true;
}

QLayout* Tform_edytorSlownika::PanelSzukania() {
    szukaj_->setObjectName("edit_szukaj");
    szukaj_->installEventFilter(this);
    connect(szukaj_, &QLineEdit::textChanged, siatka_, &TSiatkaSlow::Szukaj);

    listaSlownikow_->setObjectName("lista_slownikow");
    listaSlownikow_->setMaxVisibleItems(wierszeListySlownikow);
    listaSlownikow_->addItems(TytulySlownikow(roboczy_, NazwySlownikow(roboczy_)));
    // Filling an empty box selects its first entry. This is undone before the signal is connected,
    // so the handler does not run while the dialog is still being built.
    listaSlownikow_->setCurrentIndex(-1);
    connect(listaSlownikow_, &QComboBox::currentIndexChanged, this, [this](int indeks) {
        // The words in the grid still belong to the old pokazany_, so they are written back before
        // the name changes.
        ZatwierdzSiatke();
        pokazany_ = roboczy_.DajNazweSlownika(indeks);
        WypelnijSiatke();
    });

    auto* panel = new QHBoxLayout;
    DodajZEtykieta(*panel, "&Szukaj:", szukaj_);
    DodajZEtykieta(*panel, "Słow&nik:", listaSlownikow_);
    return panel;
}

QWidget* Tform_edytorSlownika::PanelEdycji() {
    auto* panel = new QWidget(this);
    auto* kolumna = new QVBoxLayout(panel);
    kolumna->setContentsMargins({});
    const auto dodaj = [&](const QString& napis, const QString& ikona, auto akcja) {
        auto* przycisk = new QPushButton(Ikona(ikona), napis);
        przycisk->setObjectName(ikona);
        // Buttons in a dialog are auto-default, and Enter could press one of these instead of the
        // dialog's own default button.
        przycisk->setAutoDefault(false);
        connect(przycisk, &QPushButton::clicked, this, akcja);
        kolumna->addWidget(przycisk);
        return przycisk;
    };
    // These three act on the dictionary shown and are disabled when there is none. Importing stays
    // available, since its target is chosen separately.
    przyciskiSiatki_ = {dodaj("&Edytuj", "edytuj", [this] { siatka_->Edytuj(); }),
                        dodaj("&Dopisz", "dodaj", [this] { siatka_->Dopisz(szukaj_->text()); }),
                        dodaj("&Usuń", "usun", [this] { siatka_->Usun(); })};
    dodaj("W&czytaj", "otworz", [this] { Wczytaj(); });
    kolumna->addStretch();
    return panel;
}

void Tform_edytorSlownika::ZatwierdzSiatke() {
    // Closes an open cell editor first, so that the text being typed is among the words read next.
    siatka_->ZakonczEdycje();
    roboczy_.UstawSlowa(pokazany_, siatka_->DajSlowa());
}

void Tform_edytorSlownika::WypelnijSiatke() {
    siatka_->UstawSlowa(roboczy_.DajSlowa(pokazany_));
    // The search text outlives a refill, so it is applied again to the new words.
    siatka_->Szukaj(szukaj_->text());
    for (QWidget* przycisk : przyciskiSiatki_)
        przycisk->setEnabled(!pokazany_.isEmpty());
}

void Tform_edytorSlownika::Wczytaj() {
    const OknoModalne<QFileDialog> wybor(this, "Wczytanie zbioru słownika", QString(),
                                         "Zbiory słowników (*.slo *.SLO *.txt *.TXT);;Wszystkie (*)");
    wybor->setDefaultSuffix("SLO");
    wybor->setFileMode(QFileDialog::ExistingFile);
    if (wybor->exec() != QDialog::Accepted)
        return;
    // The import adds to the copy and the grid is then refilled from it, so grid edits not yet
    // written back would be lost. Nothing is touched if the file dialog is cancelled.
    ZatwierdzSiatke();
    ImportujSlowa(this, roboczy_, wybor->selectedFiles().value(0), pokazany_);
    WypelnijSiatke();
}

bool WybierzSlowo(QWidget& edytor, QString& tekst, const QString& nazwaSlownika) {
    if (!GlobalnySlownik)
        return false;
    TARVDict& slownik = *GlobalnySlownik;
    slownik.Zapisz();

    // One fitting dictionary is taken without asking. If the list ends up empty, value(0) below
    // gives an empty name and the editor opens with no dictionary shown.
    QStringList nazwy = TylkoWczytane(slownik, slownik.DajListeSlownikow(nazwaSlownika));
    if (nazwy.size() > 1)
        nazwy = WybierzSlowniki(edytor.window(), "Wybierz słownik", slownik, nazwy, {.Wybrany = 0, .Sortowana = true});

    const OknoModalne<Tform_edytorSlownika> okno(edytor.window(), slownik);
    okno->UstawSlownik(nazwy.value(0));
    okno->UstawTekst(tekst);
    new PolozenieOkna(*okno, PlikIniProgramu(), "edytor_slownika", PolozenieOkna::Zakres::Pozycja);
    okno->UstawPrzy(edytor);
    if (okno->exec() != QDialog::Accepted)
        return false;
    // Written only on acceptance; on both paths that return false the caller's text is left as it
    // was.
    tekst = okno->DajTekst();
    return true;
}
