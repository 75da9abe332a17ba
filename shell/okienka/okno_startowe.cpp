/*
 * Keeps a single splash window on the screen during start-up, before the event loop runs. DajOkno
 * makes the window on first use, and both PokazOknoStartowe and PokazSplash go through it, so a
 * call after ZamknijOknoStartowe makes a new one. As nothing else would get it painted in time,
 * the window counts its own paintings and is repainted directly when the count has not moved.
 */
#include "shell/okienka/okno_startowe.h"

#include "arvlib/controls/ikony.h"
#include "arvlib/controls/okna.h"
#include "shell/napisy.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPointer>

namespace {

constexpr QSize rozmiarOkna{380, 240};
constexpr int rozmiarRysunku = 112;
constexpr int pismoNazwy = 24;
constexpr int pismoTekstu = 13;
constexpr QColor goraTla{0x1B, 0x44, 0x78};
constexpr QColor dolTla{0x0A, 0x1B, 0x33};

QLabel* Napis(const QString& tekst, int wysokosc) {
    return NapisZCieniem(tekst, wysokosc, Qt::cyan, Qt::blue);
}

class Tform_start : public QFrame {
public:
    Tform_start() : QFrame(nullptr, Qt::SplashScreen) {
        setWindowTitle("Start");
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setFixedSize(rozmiarOkna);
        // Needs the size set just above, as does the gradient, which runs over the full height.
        WysrodkujNaEkranie(*this);

        QLinearGradient tlo(0, 0, 0, height());
        tlo.setStops({{0, goraTla}, {1, dolTla}});
        QPalette kolory = palette();
        kolory.setBrush(QPalette::Window, tlo);
        setPalette(kolory);

        auto* rysunek = new QLabel;
        rysunek->setPixmap(Ikona("program").pixmap(rozmiarRysunku));
        TekstUruchom->setObjectName("TekstUruchom");
        auto* uklad = new QVBoxLayout(this);
        uklad->addWidget(rysunek, 1, Qt::AlignCenter);
        uklad->addWidget(Napis("Formularze ARV", pismoNazwy));
        uklad->addWidget(TekstUruchom);
    }

    // Made before the constructor's body runs, which names it and puts it in the layout.
    // PokazSplash changes its text later.
    QLabel* const TekstUruchom = Napis("Uruchamianie", pismoTekstu);
    int Malowania = 0;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override {
        ++Malowania;
        QFrame::paintEvent(zdarzenie);
    }
};

QPointer<Tform_start> oknoStartowe;

Tform_start& DajOkno() {
    if (!oknoStartowe)
        oknoStartowe = new Tform_start;
    return *oknoStartowe;
}

} // namespace

void PokazOknoStartowe() {
    Tform_start& okno = DajOkno();
    // If the count is 3 here and still 3 after the pending events, no painting took place and
    // repaint does it now.
    const int malowania = okno.Malowania;
    okno.show();
    // The event loop does not run yet: what the desktop has not had painted by now is painted at once.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (okno.Malowania == malowania)
        okno.repaint();
}

void PokazSplash(const QString& tekst) {
    DajOkno().TekstUruchom->setText(tekst.isEmpty() ? "Pierwsze uruchomienie" : tekst);
    PokazOknoStartowe();
}

void ZamknijOknoStartowe() {
    // Harmless when there is no splash; afterwards the pointer is null and OknoStartowe says so.
    delete oknoStartowe;
}

QWidget* OknoStartowe() {
    return oknoStartowe;
}
