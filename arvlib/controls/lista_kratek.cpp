/*
 * Puts columns of check cells before the text of each row and lets the person change them by mouse
 * or keyboard. A click or Space leads to Przelacz, which finds the next state, stores it through
 * UstawStan and reports the click. UstawStan writes a plain cell directly, but sends a radio
 * button through ZostawTylko, which clears the rest of the column. Drawing, measuring and hit
 * testing all take the number of cells from WidoczneKolumny, so a descendant can hide them without
 * losing their states.
 */
#include "arvlib/controls/lista_kratek.h"

#include "arvlib/controls/ikony.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

using enum TCheckKind;
using enum tCheckBoxStateEx;

namespace {

constexpr int szerokoscKratki = 20;
constexpr int bokZnaku = 14;

// Qt::UserRole itself is left to the list's owner. A column's state is under rolaBlokady plus its number.
constexpr int rolaBlokady = Qt::UserRole + 100;

/// The icon of a cell; empty where the style's own indicator is drawn.
QString Rysunek(TCheckKind rodzaj, tCheckBoxStateEx stan) {
    // Szary has no case of its own, so a grey cell gets the style's indicator in every kind of
    // list.
    switch (stan) {
    case Pusty: return rodzaj == ckCheckYesNo ? "anuluj" : "";
    case Zaznaczony: return rodzaj == ckCheckMarks || rodzaj == ckCheckYesNo ? "ok" : "";
    case Dodatkowy1: return "pomoc";
    case Dodatkowy2: return "ostrzezenie";
    default: return {};
    }
}

// With the grey state the round is empty, grey, checked, empty; without it, a cell that is already
// grey still goes on to checked.
tCheckBoxStateEx PoKliknieciu(tCheckBoxStateEx stan, bool przezSzary) {
    switch (stan) {
    case Pusty: return przezSzary ? Szary : Zaznaczony;
    case Szary: return Zaznaczony;
    case Zaznaczony: return Pusty;
    default: return stan;
    }
}

} // namespace

void TARVCheckListBox::SetCheckList(bool zKratkami) {
    checkList_ = zKratkami;
    // The cells are part of each row's width, so the rows must be measured anew, not just
    // repainted.
    scheduleDelayedItemsLayout();
}

void TRxCheckListBox0::SetCheckCount(int kolumny) {
    checkCount_ = std::clamp(kolumny, 1, maxKolumn);
    scheduleDelayedItemsLayout();
}

void TRxCheckListBox0::SetCheckKind(TCheckKind rodzaj) {
    checkKind_ = rodzaj;
    viewport()->update();
    // Goes through all nine columns, not only those shown, so that raising the count later reveals
    // columns that already have their one choice.
    for (TCheckNo kolumna = 1; rodzaj == ckRadioButtons && kolumna <= maxKolumn; ++kolumna) {
        int pierwszy = 0;
        while (pierwszy < count() && Stan(pierwszy, kolumna) != Zaznaczony)
            ++pierwszy;
        // The first checked row wins; when none is checked, row 0 is taken. An empty list is left
        // as it is.
        ZostawTylko(pierwszy < count() ? pierwszy : 0, kolumna);
    }
}

tCheckBoxStateEx TRxCheckListBox0::Stan(int wiersz, TCheckNo kolumna) const {
    // A cell that was never set has no data, which reads as 0 and so as Pusty; that must remain
    // the first state of the enumeration.
    return item(wiersz) ? static_cast<tCheckBoxStateEx>(item(wiersz)->data(rolaBlokady + kolumna).toInt()) : Pusty;
}

void TRxCheckListBox0::UstawStan(int wiersz, TCheckNo kolumna, tCheckBoxStateEx stan) {
    if (!item(wiersz) || kolumna < 1 || kolumna > maxKolumn)
        return;
    // A radio button can only be switched on. Other states are ignored, so a column does not lose
    // its choice.
    if (checkKind_ != ckRadioButtons)
        ZapiszStan(wiersz, kolumna, stan);
    else if (stan == Zaznaczony)
        ZostawTylko(wiersz, kolumna);
}

void TRxCheckListBox0::SetChecked(int wiersz, bool zaznaczony) {
    UstawStan(wiersz, 1, zaznaczony ? Zaznaczony : Pusty);
}

bool TRxCheckListBox0::EnabledItem(int wiersz) const {
    // The role holds the lock rather than the permission, so an item without the data counts as
    // enabled.
    return item(wiersz) && !item(wiersz)->data(rolaBlokady).toBool();
}

void TRxCheckListBox0::SetEnabledItem(int wiersz, bool dostepny) {
    if (item(wiersz))
        item(wiersz)->setData(rolaBlokady, !dostepny);
}

void TRxCheckListBox0::mousePressEvent(QMouseEvent* zdarzenie) {
    // The base class goes first, so the row is already current when the click signals arrive.
    TRxCustomListBox0::mousePressEvent(zdarzenie);
    KliknijKratke(*zdarzenie);
}

void TRxCheckListBox0::mouseDoubleClickEvent(QMouseEvent* zdarzenie) {
    // Qt reports the second press of a quick pair as a double click. On a cell it counts as one
    // more click; elsewhere it keeps its usual meaning.
    if (!KliknijKratke(*zdarzenie))
        TRxCustomListBox0::mouseDoubleClickEvent(zdarzenie);
}

void TRxCheckListBox0::keyPressEvent(QKeyEvent* zdarzenie) {
    const bool wolno = CheckUserChanged && WidoczneKolumny() > 0;
    const int klawisz = zdarzenie->key();
    if (wolno && klawisz == Qt::Key_Space)
        Przelacz(currentRow(), CheckNoDef);
    else if (wolno && CzyZwykleKratki() && (klawisz == Qt::Key_Plus || klawisz == Qt::Key_Minus))
        UstawWszystkie(klawisz == Qt::Key_Plus ? Zaznaczony : Pusty);
    else
        TRxCustomListBox0::keyPressEvent(zdarzenie);
}

void TRxCheckListBox0::RysujWiersz(QPainter& malarz, QStyleOptionViewItem wiersz) const {
    // Only the drawing turns grey; the item's own flags stay, so it can still be selected.
    wiersz.state.setFlag(QStyle::State_Enabled, isEnabled() && EnabledItem(wiersz.index.row()));
    for (TCheckNo kolumna = 1; kolumna <= WidoczneKolumny(); ++kolumna) {
        RysujKratke(malarz, wiersz, Stan(wiersz.index.row(), kolumna));
        // Each cell takes 20 pixels off the left: after two, a row from 0 to 200 leaves 40 to 200
        // for the text.
        wiersz.rect.adjust(szerokoscKratki, 0, 0, 0);
    }
    TRxCustomListBox0::RysujWiersz(malarz, wiersz);
}

QSize TRxCheckListBox0::RozmiarWiersza(const QStyleOptionViewItem& wiersz) const {
    const QSize kratki(WidoczneKolumny() * szerokoscKratki, 0);
    return TRxCustomListBox0::RozmiarWiersza(wiersz).expandedTo({0, szerokoscKratki}) + kratki;
}

/// At the left end of the row's rectangle.
void TRxCheckListBox0::RysujKratke(QPainter& malarz, const QStyleOptionViewItem& wiersz, tCheckBoxStateEx stan) const {
    QStyleOptionButton kratka;
    kratka.palette = wiersz.palette;
    kratka.state = wiersz.state & QStyle::State_Enabled;
    kratka.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {bokZnaku, bokZnaku},
                                      {wiersz.rect.topLeft(), QSize(szerokoscKratki, wiersz.rect.height())});
    if (const QString rysunek = Rysunek(checkKind_, stan); !rysunek.isEmpty()) {
        const bool dostepna = kratka.state.testFlag(QStyle::State_Enabled);
        Ikona(rysunek).paint(&malarz, kratka.rect, Qt::AlignCenter, dostepna ? QIcon::Normal : QIcon::Disabled);
        return;
    }
    kratka.state.setFlag(QStyle::State_Off, stan == Pusty);
    kratka.state.setFlag(QStyle::State_On, stan == Zaznaczony);
    kratka.state.setFlag(QStyle::State_NoChange, stan == Szary);
    const auto znak = checkKind_ == ckRadioButtons ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox;
    style()->drawPrimitive(znak, &kratka, &malarz, this);
}

bool TRxCheckListBox0::KliknijKratke(const QMouseEvent& mysz) {
    const QModelIndex indeks = indexAt(mysz.pos());
    // Measured from the row's own edge, so it holds when the list is scrolled sideways: 45 pixels
    // in gives 45 / 20 + 1, the third cell.
    const TCheckNo kolumna = (mysz.pos().x() - visualRect(indeks).left()) / szerokoscKratki + 1;
    if (mysz.button() != Qt::LeftButton || !indeks.isValid() || kolumna > WidoczneKolumny())
        return false;
    Przelacz(indeks.row(), kolumna);
    // True tells that a cell was hit, even if Przelacz then refused to change it.
    return true;
}

void TRxCheckListBox0::Przelacz(int wiersz, TCheckNo kolumna) {
    // This also covers Space without a current row, as EnabledItem is false for a row that does
    // not exist.
    if (!CheckUserChanged || !EnabledItem(wiersz))
        return;
    tCheckBoxStateEx stan = Stan(wiersz, kolumna);
    // The handler replaces the usual round; if it leaves the state alone, so does the click.
    if (OnBeforeClickCheck)
        OnBeforeClickCheck(kolumna, stan);
    else
        stan = PoKliknieciu(stan, AllowGrayed && CzyZwykleKratki());
    UstawStan(wiersz, kolumna, stan);
    // Reported even when the state stayed the same, as when a checked radio button is clicked
    // again.
    ZglosKlikniecie(kolumna);
}

void TRxCheckListBox0::UstawWszystkie(tCheckBoxStateEx stan) {
    for (int wiersz = 0; wiersz < count(); ++wiersz) {
        if (EnabledItem(wiersz))
            UstawStan(wiersz, CheckNoDef, stan);
    }
    // Once for the whole run, while OnStateChange comes for each row that changed.
    ZglosKlikniecie(CheckNoDef);
}

void TRxCheckListBox0::ZglosKlikniecie(TCheckNo kolumna) {
    emit OnClickCheck();
    emit OnClickNoCheck(kolumna);
}

void TRxCheckListBox0::ZapiszStan(int wiersz, TCheckNo kolumna, tCheckBoxStateEx stan) {
    if (Stan(wiersz, kolumna) == stan)
        return;
    item(wiersz)->setData(rolaBlokady + kolumna, static_cast<int>(stan));
    emit OnStateChange(wiersz);
}

void TRxCheckListBox0::ZostawTylko(int wiersz, TCheckNo kolumna) {
    // Goes from top to bottom and signals on the way, so a handler of OnStateChange may briefly
    // find two rows checked, or none.
    for (int inny = 0; inny < count(); ++inny)
        ZapiszStan(inny, kolumna, inny == wiersz ? Zaznaczony : Pusty);
}
