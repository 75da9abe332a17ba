#include "formwin/edycja/panel_opisu.h"

#include "arvlib/controls/ikony.h"
#include "arvlib/controls/okna.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int odstepOdEdytora = 5;
constexpr int najwiekszaSzerokoscTekstu = 560;
constexpr QMargins marginesy{6, 2, 2, 3};
constexpr QSize rozmiarPrzycisku{16, 16};
constexpr QSize rozmiarIkony{10, 10};
constexpr QColor kolorTla{255, 252, 214};
constexpr QColor kolorRamki{150, 140, 90};

} // namespace

TPanelOpisu::TPanelOpisu(QWidget* rodzic) : QFrame(rodzic), etykieta_(new QLabel(this)) {
    setObjectName("Panel_opisPola");
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    setCursor(Qt::ArrowCursor);

    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, kolorTla);
    paleta.setColor(QPalette::WindowText, kolorRamki);
    paleta.setColor(QPalette::Text, Qt::black);
    setPalette(paleta);
    setBackgroundRole(QPalette::Window);

    etykieta_->setObjectName("Label_opisPola");
    etykieta_->setTextFormat(Qt::PlainText);
    etykieta_->setForegroundRole(QPalette::Text);
    etykieta_->setWordWrap(true);

    auto* zamknij = new QToolButton(this);
    zamknij->setObjectName("button_zamknijOpis");
    zamknij->setIcon(Ikona("zamknij"));
    zamknij->setIconSize(rozmiarIkony);
    zamknij->setFixedSize(rozmiarPrzycisku);
    zamknij->setAutoRaise(true);
    zamknij->setFocusPolicy(Qt::NoFocus);
    zamknij->setToolTip("Wyłączenie pokazywania opisów pól");
    connect(zamknij, &QToolButton::clicked, this, &TPanelOpisu::Zamknieto);

    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(marginesy);
    uklad->addWidget(etykieta_);
    uklad->addWidget(zamknij, 0, Qt::AlignTop);
    hide();
}

void TPanelOpisu::Pokaz(const QString& opis, const QRect& edytor) {
    // A wrapping label left to itself folds even a short text into a narrow column.
    const int naturalna = etykieta_->fontMetrics().size(0, opis).width() + 1;
    const int szerokosc = std::min({naturalna, najwiekszaSzerokoscTekstu, parentWidget()->width() * 3 / 4});
    etykieta_->setText(opis);
    etykieta_->setMinimumHeight(0);
    etykieta_->setFixedSize(szerokosc, etykieta_->heightForWidth(szerokosc));
    adjustSize();
    UstawObok(edytor);
    show();
    raise();
}

void TPanelOpisu::UstawObok(const QRect& edytor) {
    const QSize miejsce = parentWidget()->size();
    move(std::max(0, std::min(edytor.x(), miejsce.width() - width())), edytor.y() + edytor.height() + odstepOdEdytora);
    if (geometry().bottom() >= miejsce.height() ||
        (przeszkoda_ && NaEkranie(*przeszkoda_).intersects(NaEkranie(*this))))
        move(x(), edytor.y() - height() - odstepOdEdytora);
}

void TPanelOpisu::mousePressEvent(QMouseEvent* zdarzenie) {
    uchwyt_ = zdarzenie->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
}

void TPanelOpisu::mouseMoveEvent(QMouseEvent* zdarzenie) {
    if (zdarzenie->buttons() & Qt::LeftButton)
        move(mapToParent(zdarzenie->position().toPoint()) - uchwyt_);
}

void TPanelOpisu::mouseReleaseEvent(QMouseEvent*) {
    setCursor(Qt::ArrowCursor);
}
