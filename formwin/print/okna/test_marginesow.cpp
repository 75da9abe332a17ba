/*
 * Prints a page of test lines and takes back the two distances measured on it, as top and bottom
 * margins in millimetres. The button runs DrukujLinie, which sends one page through the shared
 * Printer(), and RysujLinie draws it from the printable area. The typed values stay in the spin
 * boxes until the caller reads them with DajMarginesy; nothing is stored here.
 */
#include "formwin/print/okna/test_marginesow.h"

#include "arvlib/controls/okna.h"
#include "formwin/print/drukarka.h"
#include "formwin/print/okna/elementy.h"
#include "formwin/print/uklad_kartki.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int kontekstPomocy = 903;
constexpr char napisPrzycisku[] = "&Drukowanie linii testowych"; // also the job's title

constexpr double odstepLinii = jednostekNaMilimetr;
constexpr int liniiUGory = 3;
constexpr int liniiUDolu = 70;
constexpr double dlugoscZnacznika = 10 * odstepLinii;

// The three upper lines reach 2 mm below the top of the area and the seventy lower ones 69 mm
// above its bottom. If the lowest lines do not come out, the nearest one that does is the one to
// measure.
void RysujLinie(QPainter& painter, const QRectF& pole) {
    painter.setPen(QPen(Qt::black, 1));
    // The diagonal runs up and to the right, out of the area, so whatever shows of it was printed
    // beyond the reported edge.
    painter.drawLine(pole.topLeft(), pole.topLeft() + QPointF(dlugoscZnacznika, -dlugoscZnacznika));

    const auto pozioma = [&](double y) { painter.drawLine(QLineF(pole.left(), y, pole.right(), y)); };
    for (int i = 0; i < liniiUGory; ++i)
        pozioma(pole.top() + i * odstepLinii);
    for (int i = 0; i < liniiUDolu; ++i)
        pozioma(pole.bottom() - i * odstepLinii);

    // The verticals mark the left and right edges and the places 1 mm inside them, for 10 mm at
    // the top and 70 mm at the bottom.
    for (const double x : {pole.left(), pole.left() + odstepLinii, pole.right() - odstepLinii, pole.right()}) {
        painter.drawLine(QLineF(x, pole.top(), x, pole.top() + dlugoscZnacznika));
        painter.drawLine(QLineF(x, pole.bottom(), x, pole.bottom() - liniiUDolu * odstepLinii));
    }
}

} // namespace

Tform_testMarginesow::Tform_testMarginesow(QWidget* rodzic)
    : QDialog(rodzic), gorny_(NowyLicznik(graniceMarginesu, przyrostekMm)),
      dolny_(NowyLicznik(graniceMarginesu, przyrostekMm)) {
    setWindowTitle("Test marginesów");
    gorny_->setObjectName("edit_gorny");
    dolny_->setObjectName("edit_dolny");

    auto* drukuj = new QPushButton(napisPrzycisku);
    drukuj->setObjectName("btn_drukuj");
    drukuj->setAutoDefault(false);
    connect(drukuj, &QPushButton::clicked, this, &Tform_testMarginesow::DrukujLinie);

    auto* uklad = new QFormLayout(this);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    uklad->addRow(new QLabel("Wydrukuj linie testowe. Zmierz odległość od górnej\n"
                             "i od dolnej krawędzi kartki do najbliższej poziomej linii\n"
                             "i wpisz poniżej obie odległości w milimetrach."));
    uklad->addRow(drukuj);
    uklad->addRow("&Górny margines", gorny_);
    uklad->addRow("&Dolny margines", dolny_);
    uklad->addRow(NowePrzyciski(*this, kontekstPomocy));
}

void Tform_testMarginesow::UstawMarginesy(tMarginesy marginesy) {
    gorny_->setValue(marginesy.GornyMargines);
    dolny_->setValue(marginesy.DolnyMargines);
}

tMarginesy Tform_testMarginesow::DajMarginesy() const {
    return {gorny_->value(), dolny_->value()};
}

void Tform_testMarginesow::DrukujLinie() {
    // Printer() is shared, and the job turns it to portrait, so the orientation is put back at the
    // end. That needs WykonajWydruk to have run the lambda by the time it returns.
    const bool poziomo = Printer().Poziomo();
    WykonajWydruk(this, QString(napisPrzycisku).remove('&'), "test marginesów.pdf", [] {
        const KursorNaCzas klepsydra;
        Printer().SetPoziomo(false);
        Printer().SetCopies(1);
        const QRectF pole = ZmierzKartke(Printer().Papier(false)).PoleDruku;
        // The area is captured by value, so the drawing does not depend on this scope.
        Printer().NewPage([pole](QPainter& painter) { RysujLinie(painter, pole); });
        Printer().EndDoc();
    });
    Printer().SetPoziomo(poziomo);
}
