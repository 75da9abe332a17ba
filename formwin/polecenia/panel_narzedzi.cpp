/*
 * Lays a frame of fixed-size buttons over a scroll area and keeps it in the viewport's bottom
 * right corner. Dodaj appends buttons from left to right and decides the gap before each one from
 * the group of the button added last. An event filter on the viewport places the panel anew at
 * each resize, and nothing else here places it.
 */
#include "formwin/polecenia/panel_narzedzi.h"

#include "arvlib/controls/ikony.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace {

constexpr QSize rozmiarPrzycisku{25, 25};
constexpr int margines = 2;
constexpr int odstepGrup = 7;

} // namespace

TPanelNarzedzi::TPanelNarzedzi(QAbstractScrollArea& widok)
    : QFrame(&widok), widok_(widok), uklad_(new QHBoxLayout(this)) {
    setObjectName("Panel1");
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    uklad_->setContentsMargins(margines, margines, margines, margines);
    uklad_->setSpacing(0);
    widok.viewport()->installEventFilter(this);
}

QToolButton* TPanelNarzedzi::Dodaj(const QString& nazwa, const QString& ikona, const QString& podpowiedz,
                                   tGrupa grupa) {
    auto* przycisk = new QToolButton;
    przycisk->setIcon(Ikona(ikona));
    Dodaj(przycisk, nazwa, podpowiedz, grupa);
    return przycisk;
}

void TPanelNarzedzi::Dodaj(QToolButton* przycisk, const QString& nazwa, const QString& podpowiedz, tGrupa grupa) {
    przycisk->setObjectName(nazwa);
    przycisk->setToolTip(podpowiedz);
    przycisk->setFixedSize(rozmiarPrzycisku);
    przycisk->setFocusPolicy(Qt::NoFocus);

    // A button of group Brak gets the gap even after another Brak. Adding Brak, Skala, Skala,
    // Strony puts 7 pixels before the first Skala and before Strony, and none between the two
    // Skala buttons.
    if (!uklad_->isEmpty() && (grupa == tGrupa::Brak || grupa != ostatniaGrupa_))
        uklad_->addSpacing(odstepGrup);
    uklad_->addWidget(przycisk);
    ostatniaGrupa_ = grupa;
}

bool TPanelNarzedzi::eventFilter(QObject*, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::Resize)
        UlozPanel();
    // The viewport must still get its own resize event.
    return false;
}

void TPanelNarzedzi::UlozPanel() {
    QRect miejsce({}, sizeHint());
    // The frame is a child of the scroll area, so the viewport's geometry is already in the
    // coordinates setGeometry expects.
    miejsce.moveBottomRight(widok_.viewport()->geometry().bottomRight());
    setGeometry(miejsce);
}
