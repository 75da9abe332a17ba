#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class TKontrolkaPola;

/// The boards of one form, built from its module's stream.
class Tform_planszeFormul_res : public QWidget {
    Q_OBJECT

public:
    using tCzyWielowierszowe = std::function<bool(quint16 pole)>;

    /// Throws EBladPlanszy for a damaged stream.
    Tform_planszeFormul_res(QByteArrayView strumien, const tCzyWielowierszowe& czyWielowierszowe);

    /// The bound controls, in the order of the stream.
    const std::vector<TKontrolkaPola*>& Pola() const { return pola_; }
    /// Turns by so many tabs, going round at either end.
    void PrzejdzOZakladki(int ile);

    QSize sizeHint() const override;

signals:
    /// The person chose its tab.
    void WybranoStrone(const QWidget* strona);
    /// A help button was pressed.
    void Pomoc(const QString& temat);

private:
    class TBudowa;

    QSize rozmiar_{0, 0}; ///< in the stream's pixels
    std::vector<TKontrolkaPola*> pola_;
};
