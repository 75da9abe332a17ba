/*
 * Shows the correction of each page axis as a pair of linked boxes, the millimetres added and the
 * resulting percentage, either of which can be edited. The percentage is the value that callers
 * set and read back; the millimetres are worked out from it and from the page size given to the
 * constructor. A change in one box recomputes the other with its signals held back.
 */
#include "formwin/print/okna/korekta_wielkosci.h"

#include "formwin/print/okna/elementy.h"
#include "formwin/print/uklad_kartki.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

constexpr int kontekstPomocy = 9081;

struct tJednostka {
    int Cyfry;
    double Krok;
    const char* Przyrostek;
};

constexpr tJednostka milimetr{.Cyfry = 1, .Krok = 0.1, .Przyrostek = przyrostekMm};
constexpr tJednostka punktProcentowy{.Cyfry = 4, .Krok = 0.01, .Przyrostek = przyrostekProcent};

QDoubleSpinBox* NowePole(const QString& nazwa, const tJednostka& jednostka) {
    auto* pole = new QDoubleSpinBox;
    pole->setObjectName(nazwa);
    pole->setDecimals(jednostka.Cyfry);
    pole->setSingleStep(jednostka.Krok);
    pole->setSuffix(jednostka.Przyrostek);
    pole->setAlignment(Qt::AlignRight);
    return pole;
}

void UstawBezEcha(QDoubleSpinBox* pole, double wartosc) {
    const QSignalBlocker cisza(pole);
    pole->setValue(wartosc);
}

} // namespace

Tform_korektaWielkosci::Tform_korektaWielkosci(QSize strona, QWidget* rodzic) : QDialog(rodzic) {
    setWindowTitle("Korekta wymiarów strony");

    auto* grupa = new QGroupBox("Powiększ / pomniejsz o:");
    auto* siatka = new QGridLayout(grupa);
    procentX_ = DodajOs(*siatka, "&Szerokość", "X", strona.width());
    procentY_ = DodajOs(*siatka, "&Wysokość", "Y", strona.height());

    auto* uklad = new QVBoxLayout(this);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    uklad->addWidget(grupa);
    uklad->addWidget(NowePrzyciski(*this, kontekstPomocy));
}

QDoubleSpinBox* Tform_korektaWielkosci::DodajOs(QGridLayout& siatka, const QString& podpis, const QString& os,
                                                int wymiar) {
    // How many millimetres one percent stands for. A side of 2100 tenths of a millimetre, with
    // bezKorekty as 100, gives 2.1, so 102 % means 4.2 mm added. The floor of 1 keeps the later
    // division by this value from dividing by zero.
    const double mmNaProcent = double(qMax(wymiar, 1)) / jednostekNaMilimetr / bezKorekty;
    const auto wMilimetrach = [mmNaProcent](double procent) { return (procent - bezKorekty) * mmNaProcent; };

    QDoubleSpinBox* milimetry = NowePole("edit_mm" + os, milimetr);
    QDoubleSpinBox* procent = NowePole("edit_procent" + os, punktProcentowy);
    milimetry->setRange(wMilimetrach(graniceSkali.Od), wMilimetrach(graniceSkali.Do));
    procent->setRange(graniceSkali.Od, graniceSkali.Do);
    // The range has to be set first, since a new QDoubleSpinBox ends at 99.99 and clamps whatever
    // is larger.
    procent->setValue(bezKorekty);
    connect(procent, &QDoubleSpinBox::valueChanged, milimetry,
            [=](double wartosc) { UstawBezEcha(milimetry, wMilimetrach(wartosc)); });
    connect(milimetry, &QDoubleSpinBox::valueChanged, procent,
            [=](double wartosc) { UstawBezEcha(procent, bezKorekty + wartosc / mmNaProcent); });

    auto* etykieta = new QLabel(podpis);
    etykieta->setBuddy(milimetry);
    const int wiersz = siatka.rowCount();
    siatka.addWidget(etykieta, wiersz, 0);
    siatka.addWidget(milimetry, wiersz, 1);
    siatka.addWidget(new QLabel("czyli do"), wiersz, 2);
    siatka.addWidget(procent, wiersz, 3);
    return procent;
}

void Tform_korektaWielkosci::UstawKorekte(Real procentX, Real procentY) {
    // Zero or less counts as no correction. The change signal of setValue brings the millimetre
    // box into step.
    procentX_->setValue(procentX > 0 ? static_cast<double>(procentX) : bezKorekty);
    procentY_->setValue(procentY > 0 ? static_cast<double>(procentY) : bezKorekty);
}

Real Tform_korektaWielkosci::DajKorekteX() const {
    return procentX_->value();
}

Real Tform_korektaWielkosci::DajKorekteY() const {
    return procentY_->value();
}
