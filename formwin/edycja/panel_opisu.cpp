/*
 * Draws a note with a close button and finds it a place near the editor. Showing a text sizes the
 * note first, since the placement works with its final width and height. The placement tries eight
 * spots, asks a supplied measure what each would hide, and reports whether the result is good
 * enough; on a refusal the caller can ask for the area that would make room and scroll to it. All
 * rectangles are in the parent's coordinates.
 */
#include "formwin/edycja/panel_opisu.h"

#include "arvlib/controls/ikony.h"
#include "arvlib/controls/okna.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>
#include <array>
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
    // A plain frame is drawn in the WindowText colour, so the label is given the Text role below
    // to keep its letters black.
    paleta.setColor(QPalette::WindowText, kolorRamki);
    paleta.setColor(QPalette::Text, Qt::black);
    setPalette(paleta);
    setBackgroundRole(QPalette::Window);

    etykieta_->setObjectName("Label_opisPola");
    // Plain text keeps characters such as < in a description from being read as markup.
    etykieta_->setTextFormat(Qt::PlainText);
    etykieta_->setForegroundRole(QPalette::Text);
    etykieta_->setWordWrap(true);

    auto* zamknij = new QToolButton(this);
    zamknij->setObjectName("button_zamknijOpis");
    zamknij->setIcon(Ikona("zamknij"));
    zamknij->setIconSize(rozmiarIkony);
    zamknij->setFixedSize(rozmiarPrzycisku);
    zamknij->setAutoRaise(true);
    // Closing the note must not take the keyboard from the editor.
    zamknij->setFocusPolicy(Qt::NoFocus);
    zamknij->setToolTip("Wyłączenie pokazywania opisów pól");
    connect(zamknij, &QToolButton::clicked, this, &TPanelOpisu::Zamknieto);

    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(marginesy);
    uklad->addWidget(etykieta_);
    uklad->addWidget(zamknij, 0, Qt::AlignTop);
    hide();
}

bool TPanelOpisu::Pokaz(const QString& opis, const QRect& edytor) {
    // A wrapping label left to itself folds even a short text into a narrow column.
    const int naturalna = etykieta_->fontMetrics().size(0, opis).width() + 1;
    // In a parent 600 wide, a text that needs 700 gets min(701, 560, 450) = 450 and wraps; one
    // that needs 120 gets 121 and stays on one line.
    const int szerokosc = std::min({naturalna, najwiekszaSzerokoscTekstu, parentWidget()->width() * 3 / 4});
    etykieta_->setText(opis);
    // The height fixed for an earlier, longer text would otherwise remain the least that
    // heightForWidth answers.
    etykieta_->setMinimumHeight(0);
    etykieta_->setFixedSize(szerokosc, etykieta_->heightForWidth(szerokosc));
    adjustSize();
    const bool wolne = UstawPrzy(edytor);
    show();
    raise();
    return wolne;
}

// The control may have another parent, so its corner goes through screen coordinates. Without a
// control the empty rectangle intersects nothing.
QRect TPanelOpisu::Przeszkoda() const {
    return przeszkoda_ ? QRect(parentWidget()->mapFromGlobal(NaEkranie(*przeszkoda_).topLeft()), przeszkoda_->size())
                       : QRect();
}

// Needs the size that Pokaz gave the note. An editor 20 high with a note of 40 gives 20 + 5 + 40 =
// 65; a control 30 high that shares columns with the note raises it to 95.
QRect TPanelOpisu::ZMiejscemPonizej(const QRect& edytor) const {
    QRect zMiejscem(edytor.x(), edytor.y(), edytor.width(), edytor.height() + odstepOdEdytora + height());
    const QRect przeszkoda = Przeszkoda();
    const int lewo = std::clamp(edytor.x(), 0, std::max(0, parentWidget()->width() - width()));
    if (przeszkoda.left() < lewo + width() && przeszkoda.right() >= lewo)
        zMiejscem.setHeight(zMiejscem.height() + przeszkoda.height());
    return zMiejscem;
}

bool TPanelOpisu::UstawPrzy(const QRect& edytor) {
    const QRect miejsce = parentWidget()->rect();
    const QRect przeszkoda = Przeszkoda();
    // QRect::right() is the last column inside, hence the 1: an editor at x 100 and 50 wide ends
    // at 149, and the note starts at 155.
    const int prawo = edytor.right() + 1 + odstepOdEdytora;
    const int lewo = edytor.x() - width() - odstepOdEdytora;
    const int dol = edytor.bottom() + 1 + odstepOdEdytora;
    const int gora = edytor.y() - height() - odstepOdEdytora;
    // In order of preference: below first, then above, then beside.
    const std::array rogi{
        QPoint(edytor.x(), dol),
        QPoint(edytor.right() + 1 - width(), dol),
        QPoint(edytor.x(), gora),
        QPoint(edytor.right() + 1 - width(), gora),
        QPoint(prawo, edytor.y()),
        QPoint(lewo, edytor.y()),
        QPoint(prawo, edytor.bottom() + 1 - height()),
        QPoint(lewo, edytor.bottom() + 1 - height()),
    };
    // The first two entries of the list are the places below; this number must follow any change
    // to their order.
    constexpr std::size_t ponizej = 2;
    // Where every place hides a field, below, or else the least, hides what comes next rather than what was just
    // typed.
    std::optional<QPoint> podPolem;
    // "Dalsze" places hide no field that comes before the current one. They are kept apart because
    // they win over any place that does.
    std::optional<QPoint> podPolemDalsze;
    std::optional<std::pair<int, QPoint>> najmniejDalszych;
    std::optional<std::pair<int, QPoint>> najmniej;
    const auto mniej = [](std::optional<std::pair<int, QPoint>>& dotad, int ile, QPoint rog) {
        // Strictly less, so of two equal places the one tried first stays.
        if (!dotad || ile < dotad->first)
            dotad = {ile, rog};
    };
    for (std::size_t nr = 0; nr < rogi.size(); ++nr) {
        QRect miejsceOpisu(rogi[nr], size());
        // Pushed back into sight, a place may come over the editor, which would hide what is being typed.
        miejsceOpisu.moveTo(std::clamp(rogi[nr].x(), 0, std::max(0, miejsce.width() - width())),
                            std::clamp(rogi[nr].y(), 0, std::max(0, miejsce.height() - height())));
        if (miejsceOpisu.intersects(edytor) || miejsceOpisu.intersects(przeszkoda))
            continue;
        const tZakrycie zakrycie = zakrycie_ ? zakrycie_(miejsceOpisu) : tZakrycie{};
        // A protected place is dropped altogether and cannot return as the least bad one.
        if (zakrycie.Chronione)
            continue;
        // The first place that hides no field ends the search, even if it was pushed into sight.
        if (!zakrycie.Pola) {
            move(miejsceOpisu.topLeft());
            return true;
        }
        if (nr < ponizej) {
            podPolem = podPolem.value_or(miejsceOpisu.topLeft());
            if (!zakrycie.Wczesniejsze)
                podPolemDalsze = podPolemDalsze.value_or(miejsceOpisu.topLeft());
        }
        if (!zakrycie.Wczesniejsze)
            mniej(najmniejDalszych, zakrycie.Ile, miejsceOpisu.topLeft());
        mniej(najmniej, zakrycie.Ile, miejsceOpisu.topLeft());
    }
    // A place below wins over a smaller cover elsewhere: if below hides 900 and above 200, and
    // neither touches an earlier field, the note goes below. True means that no scrolling is
    // needed, though a later field is hidden.
    if (podPolemDalsze || najmniejDalszych) {
        move(podPolemDalsze ? *podPolemDalsze : najmniejDalszych->second);
        return true;
    }
    // Only places over earlier fields are left here, or none. With none, the note goes straight
    // below the editor without a limit on its height position, perhaps past the parent's lower
    // edge, and false tells the caller to make room.
    if (podPolem || najmniej)
        move(podPolem ? *podPolem : najmniej->second);
    else
        move(std::max(0, std::min(edytor.x(), miejsce.width() - width())), edytor.bottom() + 1 + odstepOdEdytora);
    return false;
}

void TPanelOpisu::mousePressEvent(QMouseEvent* zdarzenie) {
    uchwyt_ = zdarzenie->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
}

// The held point stays under the mouse: a panel at x 200, held at 10, with the mouse now at 30
// inside it, moves to 230 - 10 = 220. The new place lasts until UstawPrzy runs again.
void TPanelOpisu::mouseMoveEvent(QMouseEvent* zdarzenie) {
    if (zdarzenie->buttons() & Qt::LeftButton)
        move(mapToParent(zdarzenie->position().toPoint()) - uchwyt_);
}

void TPanelOpisu::mouseReleaseEvent(QMouseEvent*) {
    setCursor(Qt::ArrowCursor);
}
