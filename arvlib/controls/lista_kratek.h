#pragma once

#include "arvlib/controls/lista.h"

#include <QVariantMap>

#include <functional>

enum class TCheckKind { ckCheckBoxes, ckRadioButtons, ckCheckMarks, ckCheckYesNo };

/// The last two are for the program to set; a click leaves them alone.
enum class tCheckBoxStateEx { Pusty, Zaznaczony, Szary, Dodatkowy1, Dodatkowy2 };

/// A column of check cells, from 1 to 9.
using TCheckNo = int;
using TBeforeClickCheckEvent = std::function<void(TCheckNo kolumna, tCheckBoxStateEx& stan)>;

/// A list whose items have up to nine check cells. The states are the items' own data, so they follow them through
/// sorting and moving.
class TRxCheckListBox0 : public TRxCustomListBox0 {
    Q_OBJECT

public:
    static constexpr int maxKolumn = 9;

    using TRxCustomListBox0::TRxCustomListBox0;

    /// The column that Space, "+" and "-" act on.
    TCheckNo CheckNoDef = 1;
    bool CheckUserChanged = true;
    /// A click passes through the grey state.
    bool AllowGrayed = false;
    /// Decides what a click makes of a state.
    TBeforeClickCheckEvent OnBeforeClickCheck;

    int CheckCount() const { return checkCount_; }
    void SetCheckCount(int kolumny);

    TCheckKind CheckKind() const { return checkKind_; }
    /// Radio buttons leave one item of each column checked, so choose them once the items are in.
    void SetCheckKind(TCheckKind rodzaj);

    tCheckBoxStateEx Stan(int wiersz, TCheckNo kolumna = 1) const;
    void UstawStan(int wiersz, TCheckNo kolumna, tCheckBoxStateEx stan);
    bool Checked(int wiersz) const { return Stan(wiersz) == tCheckBoxStateEx::Zaznaczony; }
    void SetChecked(int wiersz, bool zaznaczony);

    /// A disabled item can be selected, but the person cannot change its cells.
    bool EnabledItem(int wiersz) const;
    void SetEnabledItem(int wiersz, bool dostepny);

    /// The items with their cells, as the properties "InternalVersion" and "Strings" of a stored window.
    QVariantMap ZapiszPozycje() const;
    /// Replaces the items by those stored by this or an older version. No change of a cell is reported.
    void WczytajPozycje(const QVariantMap& wlasciwosci);
    void Assign(const TRxCheckListBox0& inna) { WczytajPozycje(inna.ZapiszPozycje()); }

signals:
    void OnStateChange(int wiersz);
    // Both follow each change by the person.
    void OnClickCheck();
    void OnClickNoCheck(TCheckNo kolumna);

protected:
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void mouseDoubleClickEvent(QMouseEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void RysujWiersz(QPainter& malarz, QStyleOptionViewItem wiersz) const override;
    QSize RozmiarWiersza(const QStyleOptionViewItem& wiersz) const override;

    virtual int WidoczneKolumny() const { return checkCount_; }

private:
    void RysujKratke(QPainter& malarz, const QStyleOptionViewItem& wiersz, tCheckBoxStateEx stan) const;
    void ZglosKlikniecie(TCheckNo kolumna);
    bool KliknijKratke(const QMouseEvent& mysz);
    void Przelacz(int wiersz, TCheckNo kolumna);
    void UstawWszystkie(tCheckBoxStateEx stan);
    void ZapiszStan(int wiersz, TCheckNo kolumna, tCheckBoxStateEx stan);
    void ZostawTylko(int wiersz, TCheckNo kolumna);
    bool CzyZwykleKratki() const {
        return checkKind_ == TCheckKind::ckCheckBoxes || checkKind_ == TCheckKind::ckCheckMarks;
    }

    int checkCount_ = 1;
    TCheckKind checkKind_ = TCheckKind::ckCheckBoxes;
};

/// The same list with cells that can be hidden.
class TARVCheckListBox : public TRxCheckListBox0 {
    Q_OBJECT

public:
    using TRxCheckListBox0::TRxCheckListBox0;

    bool CheckList() const { return checkList_; }
    /// Off, it is a plain list.
    void SetCheckList(bool zKratkami);

protected:
    int WidoczneKolumny() const override { return checkList_ ? CheckCount() : 0; }

private:
    bool checkList_ = true;
};
