#pragma once

#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QPushButton;
class QSpinBox;
class QTabBar;

/// The dialog "Wybór daty".
class TKalendarz : public QDialog {
    Q_OBJECT

public:
    explicit TKalendarz(QWidget* wlasciciel = nullptr);

    /// An invalid date shows today.
    void UstawDate(QDate data);
    QDate DajDate() const;

private:
    void UlozKontrolki(QWidget* przyciski);
    void UstawMiesiac(int rok, int miesiac);
    void PokazWybranaDate();

    QCalendarWidget* dni_;
    QTabBar* miesiace_;
    QSpinBox* rok_;
    QSpinBox* miesiac_;
    QPushButton* akceptuj_ = nullptr;
};

/// Lets the person change the date; false when they gave up.
bool WybierzDate(QDate& data, QWidget* wlasciciel = nullptr);
