/*
 * Builds one button per return in zeznaniaProgramu, sorted by the Ryczalt flag into two framed
 * groups, and keeps one choice across both. NowyPrzycisk puts the buttons of both groups into the
 * single QButtonGroup przyciski_, so pressing one releases the other wherever it stands. The
 * button's object name carries the choice: NowyPrzycisk sets it, Zeznanie reads it back and
 * UstawZeznanie searches by it. The group's toggle signal becomes Wybrano.
 */
#include "shell/otwieranie/wybor_zeznania.h"

#include "arvlib/controls/ikony.h"
#include "formdoc/zestaw/formularze_programu.h"
#include "shell/napisy.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr QSize rozmiarIkony(32, 32);
constexpr int odstepKolumn = 18;

/// Most styles show a pressed button too faintly for so important a choice.
QPalette Wyrozniona(QPalette paleta) {
    paleta.setColor(QPalette::Button, paleta.color(QPalette::Highlight));
    paleta.setColor(QPalette::ButtonText, paleta.color(QPalette::HighlightedText));
    return paleta;
}

QLabel* Napis(const QString& tekst) {
    auto* napis = new QLabel(tekst);
    napis->setAlignment(Qt::AlignCenter);
    return napis;
}

} // namespace

TWyborZeznania::TWyborZeznania(QWidget* rodzic) : QWidget(rodzic), przyciski_(new QButtonGroup(this)) {
    QLabel* zacheta = Napis("Wybierz\nzeznanie");
    zacheta->setFont(Pogrubiona());

    auto* dochodowy = new QGroupBox("Podatek dochodowy");
    auto* siatka = new QGridLayout(dochodowy);
    int kolumnaDochodowego = 0;
    // The column moves on just for a return that is placed, so skipped ones leave no gap. The
    // captions below stand in columns 0 and 1 and rely on the order of zeznaniaProgramu.
    for (const tZeznanieProgramu& zeznanie : zeznaniaProgramu) {
        if (!zeznanie.Ryczalt)
            siatka->addWidget(NowyPrzycisk(zeznanie.Nazwa, zeznanie.Napis), 0, kolumnaDochodowego++);
    }
    siatka->addWidget(Napis("Działalność gospodarcza"), 1, 0);
    siatka->addWidget(Napis("Bez działalności gospodarczej"), 1, 1);
    siatka->addWidget(Napis("Termin zdawania zeznań do 30 kwietnia 2001"), 2, 0, 1, 2);
    siatka->setHorizontalSpacing(odstepKolumn);
    siatka->setColumnStretch(0, 1);
    siatka->setColumnStretch(1, 1);

    auto* ryczalt = new QGroupBox("Ryczałt");
    auto* kolumna = new QVBoxLayout(ryczalt);
    for (const tZeznanieProgramu& zeznanie : zeznaniaProgramu) {
        if (zeznanie.Ryczalt)
            kolumna->addWidget(NowyPrzycisk(zeznanie.Nazwa, zeznanie.Napis));
    }
    kolumna->addWidget(Napis("Termin zdawania zeznań\ndo 31 stycznia 2001"), 1);

    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins({});
    uklad->addWidget(zacheta);
    uklad->addWidget(dochodowy, 2);
    uklad->addWidget(ryczalt, 1);

    // Changing the choice toggles two buttons, the released one and the pressed one; passing on
    // the press alone gives one Wybrano per change.
    connect(przyciski_, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool wcisniety) {
        if (wcisniety)
            emit Wybrano();
    });
}

QWidget* TWyborZeznania::NowyPrzycisk(const char* nazwa, const QString& napis) {
    auto* przycisk = new QPushButton(Ikona("formularz"), napis);
    przycisk->setObjectName(nazwa);
    przycisk->setIconSize(rozmiarIkony);
    przycisk->setFont(Pogrubiona());
    przycisk->setCheckable(true);
    przycisk->setAutoDefault(false);
    przyciski_->addButton(przycisk);
    // An empty palette drops the button's own colours, so that after a release it follows its
    // parent and the style again.
    connect(przycisk, &QPushButton::toggled, przycisk, [przycisk](bool wcisniety) {
        przycisk->setPalette(wcisniety ? Wyrozniona(przycisk->palette()) : QPalette());
    });
    return przycisk;
}

QString TWyborZeznania::Zeznanie() const {
    const QAbstractButton* wcisniety = przyciski_->checkedButton();
    return wcisniety ? wcisniety->objectName() : QString();
}

// Setting a name from code emits Wybrano just as a click does, even when that button was already
// down, because it is released first. The comparison ignores case, so "pit36" presses "PIT36".
void TWyborZeznania::UstawZeznanie(const QString& nazwa) {
    // An exclusive group would keep its last button down.
    przyciski_->setExclusive(false);
    for (QAbstractButton* przycisk : przyciski_->buttons())
        przycisk->setChecked(false);
    // Exclusive again before the press, so that the user's next click releases this button.
    przyciski_->setExclusive(true);

    for (QAbstractButton* przycisk : przyciski_->buttons()) {
        if (przycisk->objectName().compare(nazwa, Qt::CaseInsensitive) == 0)
            przycisk->setChecked(true);
    }
}
