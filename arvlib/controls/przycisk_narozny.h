#pragma once

#include <QAbstractButton>
#include <QTimer>

#include <functional>

/// The small button in an edit's top right corner. It stays in the corner by itself, grows while the mouse is near,
/// and never takes the focus.
class tClick : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int malyBok = 5;
    static constexpr int duzyBok = 12;

    /// `obszar` is the widget that gets the edit's mouse moves.
    explicit tClick(QWidget& obszar);

    /// Its size while the mouse is elsewhere.
    void UstawBok(int bok);
    /// Draws the eye to the button; each step hides or shows it. No steps stop the blinking.
    void Mrugaj(int kroki);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    bool event(QEvent* zdarzenie) override;
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    QRect Naroznik(int bok) const;
    void UstawPozycje(bool powiekszony);
    void KrokMrugania();
    bool Zgaszony() const { return pozostaleKroki_ % 2 != 0; }

    int bok_ = malyBok;
    int pozostaleKroki_ = 0;
    QTimer mruganie_;
};

/// Shows the corner button of an edit, making it first when `przycisk` is null. The edit owns it.
void UtworzPrzyciskTClick(QWidget& obszar, tClick*& przycisk, std::function<void()> klikniecie,
                          const QString& podpowiedz);
/// The same with the hint of the dictionary.
void PrzyciskSlownika(QWidget& obszar, tClick*& przycisk, std::function<void()> klikniecie);
