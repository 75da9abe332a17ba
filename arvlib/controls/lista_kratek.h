#pragma once

#include <QListWidget>

#include <functional>

enum class TCheckKind { ckCheckBoxes, ckRadioButtons, ckCheckMarks, ckCheckYesNo };

/// The last two are for the program to set; a click leaves them alone.
enum class tCheckBoxStateEx { Pusty, Zaznaczony, Szary, Dodatkowy1, Dodatkowy2 };

/// A list whose items have up to nine check cells, in columns numbered from 1. The states are the items' own data,
/// so they follow them through sorting and moving.
class TARVCheckListBox : public QListWidget {
    Q_OBJECT

public:
    static constexpr int maxKolumn = 9;

    explicit TARVCheckListBox(QWidget* rodzic = nullptr);

    /// The column that Space, "+" and "-" act on.
    int CheckNoDef = 1;
    bool CheckUserChanged = true;
    /// A click passes through the grey state.
    bool AllowGrayed = false;
    /// Decides what a click makes of a state.
    std::function<void(int kolumna, tCheckBoxStateEx& stan)> OnBeforeClickCheck;

    /// Off, it is a plain list.
    void SetCheckList(bool zKratkami);
    void SetCheckCount(int kolumny);
    int WidoczneKolumny() const { return zKratkami_ ? kolumny_ : 0; }

    TCheckKind CheckKind() const { return rodzaj_; }
    /// Radio buttons leave one item of each column checked, so choose them once the items are in.
    void SetCheckKind(TCheckKind rodzaj);

    tCheckBoxStateEx Stan(int wiersz, int kolumna = 1) const;
    void UstawStan(int wiersz, int kolumna, tCheckBoxStateEx stan);
    bool Checked(int wiersz) const { return Stan(wiersz) == tCheckBoxStateEx::Zaznaczony; }
    void SetChecked(int wiersz, bool zaznaczony);

    /// A disabled item can be selected, but the person cannot change its cells.
    bool EnabledItem(int wiersz) const;
    void SetEnabledItem(int wiersz, bool dostepny);

signals:
    void OnStateChange(int wiersz);
    /// After a change by the person.
    void OnClickCheck(int kolumna);

protected:
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void mouseDoubleClickEvent(QMouseEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    bool KliknijKratke(const QMouseEvent& mysz);
    void Przelacz(int wiersz, int kolumna);
    void UstawWszystkie(tCheckBoxStateEx stan);
    void ZapiszStan(int wiersz, int kolumna, tCheckBoxStateEx stan);
    void ZostawTylko(int wiersz, int kolumna);
    bool CzyZwykleKratki() const { return rodzaj_ == TCheckKind::ckCheckBoxes || rodzaj_ == TCheckKind::ckCheckMarks; }

    bool zKratkami_ = true;
    int kolumny_ = 1;
    TCheckKind rodzaj_ = TCheckKind::ckCheckBoxes;
};
