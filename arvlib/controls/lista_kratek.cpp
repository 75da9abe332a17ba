#include "arvlib/controls/lista_kratek.h"

#include "arvlib/controls/ikony.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

using enum TCheckKind;
using enum tCheckBoxStateEx;

namespace {

constexpr int szerokoscKratki = 20;
constexpr int bokZnaku = 14;

// Qt::UserRole itself is left to the list's owner. A column's state is under rolaBlokady plus its number.
constexpr int rolaBlokady = Qt::UserRole + 100;

/// Draws the cells, and the text to the right of them.
class RysownikWiersza : public QStyledItemDelegate {
public:
    explicit RysownikWiersza(TARVCheckListBox& lista) : QStyledItemDelegate(&lista), lista_(lista) {}

    void paint(QPainter* malarz, const QStyleOptionViewItem& wyglad, const QModelIndex& indeks) const override {
        QStyleOptionViewItem reszta = wyglad;
        reszta.state.setFlag(QStyle::State_Enabled, lista_.isEnabled() && lista_.EnabledItem(indeks.row()));
        for (int kolumna = 1; kolumna <= lista_.WidoczneKolumny(); ++kolumna) {
            QStyleOptionButton kratka;
            kratka.palette = reszta.palette;
            kratka.state = reszta.state & QStyle::State_Enabled;
            kratka.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {bokZnaku, bokZnaku},
                                              {reszta.rect.topLeft(), QSize(szerokoscKratki, reszta.rect.height())});
            RysujKratke(*malarz, kratka, lista_.Stan(indeks.row(), kolumna));
            reszta.rect.adjust(szerokoscKratki, 0, 0, 0);
        }
        QStyledItemDelegate::paint(malarz, reszta, indeks);
    }

    QSize sizeHint(const QStyleOptionViewItem& wyglad, const QModelIndex& indeks) const override {
        const QSize kratki(lista_.WidoczneKolumny() * szerokoscKratki, 0);
        return QStyledItemDelegate::sizeHint(wyglad, indeks).expandedTo({0, szerokoscKratki}) + kratki;
    }

private:
    /// Empty where the style's own indicator is drawn.
    QString Rysunek(tCheckBoxStateEx stan) const {
        if (stan == Dodatkowy1 || stan == Dodatkowy2)
            return stan == Dodatkowy1 ? "pomoc" : "ostrzezenie";
        if (stan == Zaznaczony && (lista_.CheckKind() == ckCheckMarks || lista_.CheckKind() == ckCheckYesNo))
            return "ok";
        return stan == Pusty && lista_.CheckKind() == ckCheckYesNo ? "anuluj" : "";
    }

    void RysujKratke(QPainter& malarz, QStyleOptionButton& kratka, tCheckBoxStateEx stan) const {
        if (const QString rysunek = Rysunek(stan); !rysunek.isEmpty()) {
            const bool dostepna = kratka.state.testFlag(QStyle::State_Enabled);
            Ikona(rysunek).paint(&malarz, kratka.rect, Qt::AlignCenter, dostepna ? QIcon::Normal : QIcon::Disabled);
            return;
        }
        kratka.state |= stan == Zaznaczony ? QStyle::State_On
                        : stan == Szary    ? QStyle::State_NoChange
                                           : QStyle::State_Off;
        const bool okragla = lista_.CheckKind() == ckRadioButtons;
        lista_.style()->drawPrimitive(okragla ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &kratka,
                                      &malarz, &lista_);
    }

    const TARVCheckListBox& lista_;
};

tCheckBoxStateEx PoKliknieciu(tCheckBoxStateEx stan, bool przezSzary) {
    switch (stan) {
    case Pusty: return przezSzary ? Szary : Zaznaczony;
    case Szary: return Zaznaczony;
    case Zaznaczony: return Pusty;
    default: return stan;
    }
}

} // namespace

TARVCheckListBox::TARVCheckListBox(QWidget* rodzic) : QListWidget(rodzic) {
    setItemDelegate(new RysownikWiersza(*this));
}

void TARVCheckListBox::SetCheckList(bool zKratkami) {
    zKratkami_ = zKratkami;
    scheduleDelayedItemsLayout();
}

void TARVCheckListBox::SetCheckCount(int kolumny) {
    kolumny_ = std::clamp(kolumny, 1, maxKolumn);
    scheduleDelayedItemsLayout();
}

void TARVCheckListBox::SetCheckKind(TCheckKind rodzaj) {
    rodzaj_ = rodzaj;
    viewport()->update();
    for (int kolumna = 1; rodzaj == ckRadioButtons && kolumna <= maxKolumn; ++kolumna) {
        int pierwszy = 0;
        while (pierwszy < count() && Stan(pierwszy, kolumna) != Zaznaczony)
            ++pierwszy;
        ZostawTylko(pierwszy < count() ? pierwszy : 0, kolumna);
    }
}

tCheckBoxStateEx TARVCheckListBox::Stan(int wiersz, int kolumna) const {
    return item(wiersz) ? static_cast<tCheckBoxStateEx>(item(wiersz)->data(rolaBlokady + kolumna).toInt()) : Pusty;
}

void TARVCheckListBox::UstawStan(int wiersz, int kolumna, tCheckBoxStateEx stan) {
    if (!item(wiersz) || kolumna < 1 || kolumna > maxKolumn)
        return;
    if (rodzaj_ != ckRadioButtons)
        ZapiszStan(wiersz, kolumna, stan);
    else if (stan == Zaznaczony)
        ZostawTylko(wiersz, kolumna);
}

void TARVCheckListBox::SetChecked(int wiersz, bool zaznaczony) {
    UstawStan(wiersz, 1, zaznaczony ? Zaznaczony : Pusty);
}

bool TARVCheckListBox::EnabledItem(int wiersz) const {
    return item(wiersz) && !item(wiersz)->data(rolaBlokady).toBool();
}

void TARVCheckListBox::SetEnabledItem(int wiersz, bool dostepny) {
    if (item(wiersz))
        item(wiersz)->setData(rolaBlokady, !dostepny);
}

void TARVCheckListBox::mousePressEvent(QMouseEvent* zdarzenie) {
    QListWidget::mousePressEvent(zdarzenie);
    KliknijKratke(*zdarzenie);
}

void TARVCheckListBox::mouseDoubleClickEvent(QMouseEvent* zdarzenie) {
    if (!KliknijKratke(*zdarzenie))
        QListWidget::mouseDoubleClickEvent(zdarzenie);
}

void TARVCheckListBox::keyPressEvent(QKeyEvent* zdarzenie) {
    const bool wolno = CheckUserChanged && zKratkami_;
    const int klawisz = zdarzenie->key();
    if (wolno && klawisz == Qt::Key_Space)
        Przelacz(currentRow(), CheckNoDef);
    else if (wolno && CzyZwykleKratki() && (klawisz == Qt::Key_Plus || klawisz == Qt::Key_Minus))
        UstawWszystkie(klawisz == Qt::Key_Plus ? Zaznaczony : Pusty);
    else
        QListWidget::keyPressEvent(zdarzenie);
}

bool TARVCheckListBox::KliknijKratke(const QMouseEvent& mysz) {
    const QModelIndex indeks = indexAt(mysz.pos());
    const int kolumna = (mysz.pos().x() - visualRect(indeks).left()) / szerokoscKratki + 1;
    if (mysz.button() != Qt::LeftButton || !indeks.isValid() || kolumna > WidoczneKolumny())
        return false;
    Przelacz(indeks.row(), kolumna);
    return true;
}

void TARVCheckListBox::Przelacz(int wiersz, int kolumna) {
    if (!CheckUserChanged || !EnabledItem(wiersz))
        return;
    tCheckBoxStateEx stan = Stan(wiersz, kolumna);
    if (OnBeforeClickCheck)
        OnBeforeClickCheck(kolumna, stan);
    else
        stan = PoKliknieciu(stan, AllowGrayed && CzyZwykleKratki());
    UstawStan(wiersz, kolumna, stan);
    emit OnClickCheck(kolumna);
}

void TARVCheckListBox::UstawWszystkie(tCheckBoxStateEx stan) {
    for (int wiersz = 0; wiersz < count(); ++wiersz) {
        if (EnabledItem(wiersz))
            UstawStan(wiersz, CheckNoDef, stan);
    }
    emit OnClickCheck(CheckNoDef);
}

void TARVCheckListBox::ZapiszStan(int wiersz, int kolumna, tCheckBoxStateEx stan) {
    if (Stan(wiersz, kolumna) == stan)
        return;
    item(wiersz)->setData(rolaBlokady + kolumna, static_cast<int>(stan));
    emit OnStateChange(wiersz);
}

void TARVCheckListBox::ZostawTylko(int wiersz, int kolumna) {
    for (int inny = 0; inny < count(); ++inny)
        ZapiszStan(inny, kolumna, inny == wiersz ? Zaznaczony : Pusty);
}
