/*
 * Shows the current colours as numbered swatches in a combo box and lets the person edit one or
 * put the module's colour back. The two lists live in kolory_, and both commands store through
 * UstawKolor, which then rebuilds the combo box from the Biezace list. Each entry carries its
 * colour number as item data, and that number, not the position, links the choice to the maps.
 * Edits stay inside the dialog, so the caller reads them with DajKolor after exec().
 */
#include "dialogs/kolory.h"

#include "arvlib/controls/okna.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "platform/message_box.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int kontekstPomocy = 905;
constexpr QSize rozmiarProbki{72, 16};

QIcon Probka(QRgb kolor) {
    QPixmap probka(rozmiarProbki);
    probka.fill(QColor(kolor));
    // The outline of a rectangle falls one pixel beyond its width and height, so the 72 by 16
    // swatch needs a 71 by 15 one to keep all four edges inside.
    QPainter(&probka).drawRect(probka.rect().adjusted(0, 0, -1, -1));
    // A selected entry must show its true colour too.
    QIcon ikona(probka);
    ikona.addPixmap(probka, QIcon::Selected);
    return ikona;
}

} // namespace

Tform_kolory::Tform_kolory(QWidget* rodzic) : QDialog(rodzic), listaKolorow_(new QComboBox) {
    setWindowTitle("Kolory formularza");
    listaKolorow_->setObjectName("listaKolorow");
    listaKolorow_->setIconSize(rozmiarProbki);
    auto* etykieta = new QLabel("&Kolor");
    etykieta->setBuddy(listaKolorow_);

    auto* uklad = new QGridLayout(this);
    uklad->addWidget(etykieta, 0, 0);
    uklad->addWidget(listaKolorow_, 1, 0);
    const auto dodajPrzycisk = [&](const QString& napis, void (Tform_kolory::*polecenie)()) {
        auto* przycisk = new QPushButton(napis);
        przycisk->setAutoDefault(false);
        connect(przycisk, &QPushButton::clicked, this, polecenie);
        // columnCount() grows with each button: the list fills column 0, so the first button lands
        // in column 1 and the second in column 2.
        uklad->addWidget(przycisk, 1, uklad->columnCount());
    };
    dodajPrzycisk("&Edytuj", &Tform_kolory::Edytuj);
    dodajPrzycisk("Standardowy", &Tform_kolory::PrzywrocStandardowy);

    QDialogButtonBox* przyciski = PrzyciskiDialogu(*this, "Akceptuj");
    DodajPrzyciskPomocy(*przyciski, kontekstPomocy);
    uklad->setRowMinimumHeight(2, fontMetrics().height() / 2);
    uklad->addWidget(przyciski, 3, 0, 1, -1);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
}

void Tform_kolory::UstawKolor(int numer, tListaKolorow lista, QRgb kolor) {
    kolory_[lista][numer] = kolor;
    WypelnijListe();
}

QRgb Tform_kolory::DajKolor(int numer, tListaKolorow lista) const {
    return kolory_[lista].value(numer);
}

void Tform_kolory::WypelnijListe() {
    // clear() loses the selection, so the number is kept and looked up again afterwards. On the
    // first fill there is none, and the combo box itself selects the first entry added.
    const QVariant wybrany = listaKolorow_->currentData();
    listaKolorow_->clear();
    for (const auto& [numer, kolor] : kolory_[tListaKolorow::Biezace].asKeyValueRange())
        listaKolorow_->addItem(Probka(kolor), QString::number(numer), numer);
    if (wybrany.isValid())
        listaKolorow_->setCurrentIndex(listaKolorow_->findData(wybrany));
}

bool Tform_kolory::JestWybor() const {
    if (listaKolorow_->currentIndex() < 0)
        platform::ShowInformation("Wpierw proszę wybrać kolor z listy");
    return listaKolorow_->currentIndex() >= 0;
}

int Tform_kolory::WybranyNumer() const {
    return listaKolorow_->currentData().toInt();
}

void Tform_kolory::Edytuj() {
    if (!JestWybor())
        return;
    const OknoModalne<QColorDialog> wybor(QColor(DajKolor(WybranyNumer(), tListaKolorow::Biezace)), this);
    if (wybor->exec() == Accepted)
        UstawKolor(WybranyNumer(), tListaKolorow::Biezace, wybor->selectedColor().rgb());
}

void Tform_kolory::PrzywrocStandardowy() {
    // The question is asked only once an entry is selected. DajKolor answers 0, which is black,
    // for a number the Modulu list lacks, so both lists need the same numbers.
    if (JestWybor() && platform::AskYesNo("Czy przywrócić standardowy kolor ?"))
        UstawKolor(WybranyNumer(), tListaKolorow::Biezace, DajKolor(WybranyNumer(), tListaKolorow::Modulu));
}
