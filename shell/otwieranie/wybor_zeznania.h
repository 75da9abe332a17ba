#pragma once

#include <QWidget>

class QButtonGroup;

/// The open dialog's buttons for the three returns, which are named "PIT36", "PIT37" and "PIT28".
class TWyborZeznania : public QWidget {
    Q_OBJECT

public:
    explicit TWyborZeznania(QWidget* rodzic = nullptr);

    /// Empty while no button is down.
    QString Zeznanie() const;
    /// Presses the button of that name; any other name releases all three.
    void UstawZeznanie(const QString& nazwa);

signals:
    /// Another button went down.
    void Wybrano();

private:
    QWidget* NowyPrzycisk(const char* nazwa, const QString& napis);

    QButtonGroup* przyciski_;
};
