/*
 * Keeps a row of tool buttons for the field being edited and lets a click or a key run them.
 * Buttons start hidden when added. DobierzPrzyciski picks those that apply to a field, and it must
 * run before the width, the layout or a key is asked for, since all three skip hidden buttons.
 */
#include "formwin/edycja/panel_pola.h"

#include "arvlib/controls/ikony.h"

#include <QToolButton>

#include <algorithm>

namespace {

int BokPrzycisku(int wysokoscWiersza) {
    constexpr int najwiekszy = 22;
    return std::min(wysokoscWiersza, najwiekszy);
}

} // namespace

TPanelPola::TPanelPola(QWidget* rodzic) : QWidget(rodzic) {
    setCursor(Qt::ArrowCursor);
    hide();
}

void TPanelPola::DodajPrzycisk(const tPrzyciskPola& opis) {
    auto* kontrolka = new QToolButton(this);
    kontrolka->setObjectName(opis.Nazwa);
    kontrolka->setIcon(Ikona(opis.Ikona));
    kontrolka->setToolTip(opis.Podpowiedz);
    // A click must leave the keyboard with the editor.
    kontrolka->setFocusPolicy(Qt::NoFocus);
    kontrolka->setAutoRaise(true);
    kontrolka->hide();
    connect(kontrolka, &QToolButton::clicked, this, opis.Wykonaj);
    przyciski_.push_back({opis, kontrolka});
}

// The pointer leads into the vector, so adding another button may invalidate it; an unknown name
// gives null.
const tPrzyciskPola* TPanelPola::Przycisk(const QString& nazwa) const {
    const auto przycisk = std::ranges::find(przyciski_, nazwa, [](const tPrzycisk& p) { return p.Opis.Nazwa; });
    return przycisk == przyciski_.end() ? nullptr : &przycisk->Opis;
}

void TPanelPola::DobierzPrzyciski(const tBiezacePole& pole) {
    for (const tPrzycisk& przycisk : przyciski_)
        przycisk.Kontrolka->setVisible(przycisk.Opis.CzyJest(pole));
}

bool TPanelPola::NacisnijPrzycisk(int klawisz) {
    const auto przycisk = std::find_if(przyciski_.rbegin(), przyciski_.rend(), [klawisz](const tPrzycisk& kandydat) {
        // isHidden reads the button's own flag. isVisible would be false for every button while
        // the panel itself is hidden.
        return !kandydat.Kontrolka->isHidden() && kandydat.Opis.Klawisze.contains(klawisz);
    });
    if (przycisk == przyciski_.rend())
        return false;
    przycisk->Opis.Wykonaj();
    return true;
}

int TPanelPola::SzerokoscPrzyciskow(int wysokoscWiersza) const {
    const auto widoczne =
        std::ranges::count_if(przyciski_, [](const tPrzycisk& przycisk) { return !przycisk.Kontrolka->isHidden(); });
    // Two shown buttons take 36 pixels at line height 18, but 44 at height 30, where the side
    // stops at 22.
    return static_cast<int>(widoczne) * BokPrzycisku(wysokoscWiersza);
}

void TPanelPola::UlozPrzyciski(QPoint rog, int wysokoscWiersza) {
    const int bok = BokPrzycisku(wysokoscWiersza);
    for (const tPrzycisk& przycisk : przyciski_) {
        if (przycisk.Kontrolka->isHidden())
            continue;
        rog.rx() -= bok;
        przycisk.Kontrolka->setGeometry(rog.x(), rog.y(), bok, bok);
    }
}
