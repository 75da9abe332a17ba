#pragma once

#include <QMenu>

#include <functional>

class QMenuBar;

struct tPolecenieMenu {
    const char* Nazwa = nullptr; ///< becomes the action's objectName
    QString Napis;
    QString Podpowiedz;
    int KontekstPomocy = 0;
    const char* Ikona = nullptr;
};

/// A menu whose items show their hints, and F1 opens the help of the highlighted one.
class TMenuPolecen : public QMenu {
public:
    TMenuPolecen(const QString& tytul, QWidget* rodzic);
    /// Adds itself to the bar.
    TMenuPolecen(const QString& tytul, QMenuBar& pasek);

    QAction* Dodaj(const tPolecenieMenu& polecenie, std::function<void()> dzialanie);

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
};
