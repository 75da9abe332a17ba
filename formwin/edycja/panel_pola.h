#pragma once

#include "formwin/edycja/biezace_pole.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <vector>

class QToolButton;

/// A small button that accompanies the editor on the fields it has something to offer for.
struct tPrzyciskPola {
    QString Nazwa;
    QString Ikona;
    QString Podpowiedz;
    QList<Qt::Key> Klawisze; ///< of several buttons with one key, the one added last gets it
    bool TakzePrzyKratce = false;
    std::function<bool(const tBiezacePole&)> CzyJest;
    std::function<void()> Wykonaj;
};

/// What is laid over the current field: a control and the field's buttons.
class TPanelPola : public QWidget {
public:
    void DodajPrzycisk(const tPrzyciskPola& opis);
    const tPrzyciskPola* Przycisk(const QString& nazwa) const;
    void DobierzPrzyciski(const tBiezacePole& pole);

    /// False when no button of this field answers the key.
    bool NacisnijPrzycisk(int klawisz);

    /// Takes its place over a field given in the parent's pixels.
    virtual void Uloz(const QRect& pole, int iloscLinii) = 0;

    /// The control that takes the keyboard.
    virtual QWidget& Kontrolka() const = 0;

protected:
    static constexpr QColor kolorTla{255, 255, 232};

    explicit TPanelPola(QWidget* rodzic);

    int SzerokoscPrzyciskow(int wysokoscWiersza) const;
    /// Lines the buttons up from right to left, starting at this top right corner.
    void UlozPrzyciski(QPoint rog, int wysokoscWiersza);

private:
    struct tPrzycisk {
        tPrzyciskPola Opis;
        QToolButton* Kontrolka;
    };

    std::vector<tPrzycisk> przyciski_;
};
