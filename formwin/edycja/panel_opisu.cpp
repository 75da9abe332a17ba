#include "formwin/edycja/panel_opisu.h"

#include "arvlib/controls/ikony.h"
#include "arvlib/controls/okna.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>
#include <optional>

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
    UstawPrzy(edytor);
    show();
    raise();
}

void TPanelOpisu::UstawPrzy(const QRect& edytor) {
    const QRect miejsce = parentWidget()->rect();
    const QRect przeszkoda =
        przeszkoda_ ? QRect(parentWidget()->mapFromGlobal(NaEkranie(*przeszkoda_).topLeft()), przeszkoda_->size())
                    : QRect();
    const int prawo = edytor.right() + 1 + odstepOdEdytora;
    const int lewo = edytor.x() - width() - odstepOdEdytora;
    const int dol = edytor.bottom() + 1 + odstepOdEdytora;
    const int gora = edytor.y() - height() - odstepOdEdytora;
    // In order of preference.
    const QPoint rogi[] = {
        {edytor.x(), dol},
        {edytor.right() + 1 - width(), dol},
        {edytor.x(), gora},
        {edytor.right() + 1 - width(), gora},
        {prawo, edytor.y()},
        {lewo, edytor.y()},
        {prawo, edytor.bottom() + 1 - height()},
        {lewo, edytor.bottom() + 1 - height()},
    };
    std::optional<std::pair<int, QPoint>> najmniej;
    for (const QPoint rog : rogi) {
        QRect miejsceOpisu(rog, size());
        // Pushed back into sight, a place may come over the editor, which would hide what is being typed.
        miejsceOpisu.moveTo(std::clamp(rog.x(), 0, std::max(0, miejsce.width() - width())),
                            std::clamp(rog.y(), 0, std::max(0, miejsce.height() - height())));
        if (miejsceOpisu.intersects(edytor) || miejsceOpisu.intersects(przeszkoda))
            continue;
        const tZakrycie zakrycie = zakrycie_ ? zakrycie_(miejsceOpisu) : tZakrycie{};
        if (zakrycie.Chronione)
            continue;
        if (!zakrycie.Pola)
            return move(miejsceOpisu.topLeft());
        if (!najmniej || zakrycie.Ile < najmniej->first)
            najmniej = {zakrycie.Ile, miejsceOpisu.topLeft()};
    }
    move(najmniej ? najmniej->second
                  : QPoint(std::max(0, std::min(edytor.x(), miejsce.width() - width())),
                           edytor.bottom() + 1 + odstepOdEdytora));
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
