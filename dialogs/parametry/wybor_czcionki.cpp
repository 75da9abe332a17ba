/*
 * Offers the scalable fonts with a live sample and returns the chosen name in the form the
 * document already uses. WybierzCzcionke runs the whole exchange: it sets the name, shows the
 * dialog and reads the answer if it was accepted. podanaNazwa_ and podanaRodzina_ tie the given
 * name to the family that stands for it, so that picking the family does not rename the font.
 */
#include "dialogs/parametry/wybor_czcionki.h"

#include "arvlib/controls/okna.h"
#include "arvlib/controls/pomoc_kontekstowa.h"
#include "platform/fonts.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int kontekstPomocy = 900;
constexpr int wysokoscProbki = 24;
constexpr QSize rozmiarProbki{380, 64};

} // namespace

Tform_wyborCzcionki::Tform_wyborCzcionki(QWidget* rodzic)
    : QDialog(rodzic), lista_(new QFontComboBox), probka_(new QLabel("ĄąĆćĘćŁłŃńÓóŚśŹźŻż")) {
    setWindowTitle("Wybór czcionki");
    lista_->setObjectName("lista_czcionek");
    lista_->setToolTip("Lista czcionek do wyboru");
    lista_->setFontFilters(QFontComboBox::ScalableFonts);
    lista_->setEditable(false);
    auto* etykieta = new QLabel("&Lista czcionek:");
    etykieta->setBuddy(lista_);

    probka_->setObjectName("Label1");
    probka_->setToolTip("Tak będą wyglądały czcionki w formularzu");
    probka_->setAlignment(Qt::AlignCenter);
    probka_->setFrameShape(QFrame::StyledPanel);
    probka_->setMinimumSize(rozmiarProbki);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(etykieta);
    uklad->addWidget(lista_);
    uklad->addWidget(new QLabel("Wybrana czcionka:"));
    uklad->addWidget(probka_, 1);
    QDialogButtonBox* przyciski = PrzyciskiDialogu(*this, "&Wybierz");
    DodajPrzyciskPomocy(*przyciski, kontekstPomocy);
    uklad->addWidget(przyciski);

    connect(lista_, &QComboBox::currentTextChanged, this, &Tform_wyborCzcionki::PokazProbke);
    // The list may already have a current font before the connection exists, so the first sample
    // is drawn by hand.
    PokazProbke();
}

void Tform_wyborCzcionki::UstawNazweCzcionki(const QString& nazwa) {
    podanaNazwa_ = nazwa;
    podanaRodzina_ = platform::FontFamily(nazwa);
    // A name that stands for another family, as "Arial CE" does, is offered as the form knows it.
    if (!nazwa.isEmpty() && lista_->findText(nazwa, Qt::MatchFixedString) < 0) {
        // The name goes where it keeps the list in order, ignoring case: with "Arial" and
        // "Calibri" present, "Arial CE" is inserted at 1.
        int miejsce = 0;
        while (miejsce < lista_->count() && lista_->itemText(miejsce).compare(nazwa, Qt::CaseInsensitive) < 0)
            ++miejsce;
        lista_->insertItem(miejsce, nazwa);
    }
    // findText answers -1 when nothing matches, as for an empty name; the first font is then
    // selected.
    lista_->setCurrentIndex(std::max(lista_->findText(nazwa, Qt::MatchFixedString), 0));
}

QString Tform_wyborCzcionki::DajNazweCzcionki() const {
    // If "Arial CE" was given and its family is "Arial", choosing "Arial" still answers "Arial
    // CE".
    return lista_->currentText() == podanaRodzina_ ? podanaNazwa_ : lista_->currentText();
}

void Tform_wyborCzcionki::PokazProbke() {
    // The entry may be an inserted name rather than an installed family, so it is translated
    // before the font is made.
    QFont czcionka(platform::FontFamily(lista_->currentText()));
    czcionka.setPixelSize(wysokoscProbki);
    probka_->setFont(czcionka);
}

bool WybierzCzcionke(QString& nazwa, int maxDlugosc) {
    const OknoModalne<Tform_wyborCzcionki> wybor(AktywneOkno());
    wybor->UstawNazweCzcionki(nazwa);
    if (wybor->exec() != QDialog::Accepted)
        return false;
    nazwa = wybor->DajNazweCzcionki().left(maxDlugosc);
    return true;
}
