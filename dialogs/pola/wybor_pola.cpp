/*
 * Turns typed or picked text into the key of a document's field. UstawFormularz fills the list and
 * keeps a pointer to the document, which therefore has to live as long as the box is used. Pole
 * asks that document about the text itself, so the list's index plays no part in the result. The
 * arrows that DodajDo builds move through the list by way of Przesun.
 */
#include "dialogs/pola/wybor_pola.h"

#include "formdoc/dokument/custom_formul.h"
#include "formdoc/dokument/tekst_wartosci.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int wierszeListy = 16;
constexpr int szerokoscWZnakach = 14;
constexpr int szerokoscStrzalek = 20;

} // namespace

TWyborPola::TWyborPola(const QString& nazwa, QWidget* rodzic) : QComboBox(rodzic) {
    setObjectName(nazwa);
    setToolTip("Wybierz numer pola");
    setEditable(true);
    // Otherwise Enter would add the typed text to the list.
    setInsertPolicy(NoInsert);
    // It would turn "4" into the first name that begins so.
    setCompleter(nullptr);
    setMaxVisibleItems(wierszeListy);
    setMinimumContentsLength(szerokoscWZnakach);
}

void TWyborPola::UstawFormularz(const TCustomFormul& formularz) {
    formularz_ = &formularz;
    QStringList nazwy;
    for (const TNrPola klucz : PolaFormularza(formularz))
        nazwy << formularz.NazwaPola(klucz);
    // Fields that share a name get one entry, so an index in the list is not an index into the
    // form's fields.
    nazwy.removeDuplicates();
    clear();
    addItems(nazwy);
}

void TWyborPola::DodajDo(QFormLayout& uklad, const QString& etykieta) {
    auto* strzalki = new QVBoxLayout;
    for (const Qt::ArrowType kierunek : {Qt::UpArrow, Qt::DownArrow}) {
        auto* strzalka = new QToolButton(parentWidget());
        strzalka->setObjectName(objectName() + (kierunek == Qt::UpArrow ? "_poprzednie" : "_nastepne"));
        strzalka->setArrowType(kierunek);
        strzalka->setToolTip("Zmiana numeru pola");
        strzalka->setFocusPolicy(Qt::NoFocus);
        strzalka->setAutoRepeat(true);
        // Rounded up, so that the two arrows together are no shorter than the box: a height of 25
        // gives 13 each.
        strzalka->setFixedSize(szerokoscStrzalek, (sizeHint().height() + 1) / 2);
        connect(strzalka, &QToolButton::clicked, this, [this, kierunek] { Przesun(kierunek == Qt::UpArrow ? -1 : 1); });
        strzalki->addWidget(strzalka);
    }

    auto* wiersz = new QHBoxLayout;
    wiersz->setSpacing(0);
    wiersz->addWidget(this, 1);
    wiersz->addLayout(strzalki);
    auto* napis = new QLabel(etykieta, parentWidget());
    napis->setBuddy(this);
    uklad.addRow(napis, wiersz);
}

void TWyborPola::Wybierz(TNrPola klucz) {
    setCurrentIndex(formularz_ ? findText(formularz_->NazwaPola(klucz)) : -1);
    lineEdit()->selectAll();
}

TNrPola TWyborPola::Pole() const {
    // toUShort() gives 0 for text that is no number or is above 65535.
    return formularz_ ? formularz_->IdPolaZNazwy(Tekst(), true) : IdPola(Tekst().toUShort());
}

void TWyborPola::Przesun(int krok) {
    if (count() == 0)
        return;
    // Typed text that names an entry goes before the current index. With ten entries, a step down
    // from the last gives 10 and is held at 9; with no entry chosen, -1 + 1 gives the first.
    const int pozycja = std::clamp((Pozycja() >= 0 ? Pozycja() : currentIndex()) + krok, 0, count() - 1);
    setCurrentIndex(pozycja);
}
