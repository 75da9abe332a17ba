#pragma once

#include <QFrame>

class QAbstractScrollArea;
class QHBoxLayout;
class QToolButton;

/// The row of buttons that floats in the bottom right corner of a view.
class TPanelNarzedzi : public QFrame {
public:
    explicit TPanelNarzedzi(QAbstractScrollArea& widok);

    /// Neighbours of one group touch; every other button keeps its distance.
    enum class tGrupa { Brak, Skala, Strony };

    QToolButton* Dodaj(const QString& nazwa, const QString& ikona, const QString& podpowiedz,
                       tGrupa grupa = tGrupa::Brak);
    void Dodaj(QToolButton* przycisk, const QString& nazwa, const QString& podpowiedz, tGrupa grupa);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void UlozPanel();

    QAbstractScrollArea& widok_;
    QHBoxLayout* uklad_;
    tGrupa ostatniaGrupa_ = tGrupa::Brak;
};
