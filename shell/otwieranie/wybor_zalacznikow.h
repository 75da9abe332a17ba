#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QLabel;
class QSpinBox;
struct tZalacznikProgramu;

/// The open dialog's boxes for the annexes of a return.
class TWyborZalacznikow : public QWidget {
public:
    explicit TWyborZalacznikow(QWidget* rodzic = nullptr);

    /// Offers the annexes of a return ("PIT36", "PIT37" or "PIT28") and ticks exactly those with these aliases. An
    /// annex that the program does not name, but a return's module lists, has a box with the module's description.
    void Ustaw(const QString& zeznanie, const QStringList& aliasy);

    /// The aliases of the ticked annexes.
    QStringList Aliasy() const;

private:
    struct tZalacznik {
        QString Alias; ///< with a counter, the beginning of the aliases
        QString TylkoDla;
        QCheckBox* Kratka = nullptr;
        QSpinBox* Licznik = nullptr;
    };

    QLabel* DodajNaglowek(const QString& tekst, int wiersz, int kolumna);
    void DodajWiersz(const tZalacznikProgramu& opis);
    void DodajZalacznikiZModulow();
    QSpinBox* DodajLicznik(const tZalacznikProgramu& opis, QCheckBox* kratka, int wiersz);
    void WykluczNawzajem(const QString& pierwszy, const QString& drugi);

    QGridLayout* siatka_;
    QBoxLayout* wspolne_;
    QLabel* pierwszyNaglowek_ = nullptr;
    std::vector<tZalacznik> zalaczniki_;
    QList<QWidget*> tylkoZMalzonkiem_;
};
