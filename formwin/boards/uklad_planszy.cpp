/*
 * Lays controls out from the stream's pixel coordinates. Dodaj keeps the elements sorted by bottom
 * edge and tracks the furthest right edge; across, NaX scales by that width, and down, Krawedzie
 * turns the stream's edges into real ones. heightForWidth and setGeometry both go through
 * Krawedzie, so the height asked for and the places given agree. The layout needs its parent
 * widget, whose font gives the scale.
 */
#include "formwin/boards/uklad_planszy.h"

#include "contract/strumien_plansz.h"

#include <QWidget>
#include <QtMath>

#include <algorithm>

namespace {

/// However odd a place the stream gives a control, the board gets no wider for it.
constexpr int najwiekszaSzerokosc = 4000;

int PotrzebnaWysokosc(const QLayoutItem& element, int szerokosc) {
    return element.hasHeightForWidth() ? element.heightForWidth(szerokosc) : element.minimumSize().height();
}

} // namespace

QSizeF SkalaPlanszy(const QWidget& kontrolka) {
    const QFontMetricsF miary(kontrolka.font());
    return {miary.horizontalAdvance('0') / szerokoscCyfryPlanszy, miary.height() / wysokoscLiniiPlanszy};
}

void TUkladPlanszy::Dodaj(QWidget* kontrolka, const QRect& miejsce) {
    addChildWidget(kontrolka);
    // A negative corner moves to 0 and a size is at least 1, so x -5 with width 0 becomes 0 to 1.
    // minimumSize divides by this difference.
    tElement nowy{std::make_unique<QWidgetItem>(kontrolka), std::max(miejsce.x(), 0)};
    nowy.Prawa = nowy.Lewa + std::max(miejsce.width(), 1);
    nowy.Gora = std::max(miejsce.y(), 0);
    nowy.Dol = nowy.Gora + std::max(miejsce.height(), 1);
    szerokosc_ = std::max(szerokosc_, nowy.Prawa);
    const auto kolejny = std::ranges::upper_bound(elementy_, nowy.Dol, {}, &tElement::Dol);
    elementy_.insert(kolejny, std::move(nowy));
    invalidate();
}

void TUkladPlanszy::addItem(QLayoutItem* element) {
    // An element without a place gets top and bottom 0, so putting it first keeps the order by
    // bottom edges.
    elementy_.insert(elementy_.begin(), {std::unique_ptr<QLayoutItem>(element), 0, 1});
}

QLayoutItem* TUkladPlanszy::itemAt(int indeks) const {
    return indeks >= 0 && indeks < count() ? elementy_[indeks].Element.get() : nullptr;
}

QLayoutItem* TUkladPlanszy::takeAt(int indeks) {
    if (!itemAt(indeks))
        return nullptr;
    QLayoutItem* element = elementy_[indeks].Element.release();
    elementy_.erase(elementy_.begin() + indeks);
    return element;
}

QSize TUkladPlanszy::sizeHint() const {
    const int szerokosc = qRound(szerokosc_ * SkalaPlanszy(*parentWidget()).width());
    return {szerokosc, heightForWidth(szerokosc)};
}

QSize TUkladPlanszy::minimumSize() const {
    // Wide enough for every control's longest word.
    qreal skala = 0;
    // The extra pixel covers what NaX loses by rounding down: a minimum of 40 in a place 20 wide
    // out of 100 gives 41 / 20 * 100 = 205, and 20 * 205 / 100 is 41.
    for (const tElement& e : elementy_)
        skala = std::max(skala, (e.Element->minimumSize().width() + 1.0) / (e.Prawa - e.Lewa));
    return {qCeil(std::min<qreal>(skala * szerokosc_, najwiekszaSzerokosc)), 0};
}

int TUkladPlanszy::heightForWidth(int szerokosc) const {
    return Krawedzie(szerokosc).last();
}

QMap<int, int> TUkladPlanszy::Krawedzie(int szerokosc) const {
    QMap<int, int> krawedzie{{0, 0}};
    for (const tElement& element : elementy_)
        krawedzie[element.Gora] = krawedzie[element.Dol] = 0;

    const qreal skala = SkalaPlanszy(*parentWidget()).height();
    // The push down so far; it can grow but not shrink. With scale 1, a control from 10 to 30 that
    // needs 35 ends at 45, so przyrost is 15 and an edge at 50 lands on 65.
    int przyrost = 0;
    auto element = elementy_.begin();
    for (auto&& [y, polozenie] : krawedzie.asKeyValueRange()) {
        const int bezPrzyrostu = qRound(y * skala);
        // One pass is enough because elementy_ and the map both rise by bottom edge, and a top
        // edge above it is already final.
        for (; element != elementy_.end() && element->Dol == y; ++element) {
            const int miejsce = NaX(element->Prawa, szerokosc) - NaX(element->Lewa, szerokosc);
            const int dol = krawedzie.value(element->Gora) + PotrzebnaWysokosc(*element->Element, miejsce);
            przyrost = std::max(przyrost, dol - bezPrzyrostu);
        }
        polozenie = bezPrzyrostu + przyrost;
    }
    return krawedzie;
}

void TUkladPlanszy::setGeometry(const QRect& obszar) {
    QLayout::setGeometry(obszar);
    const QMap<int, int> krawedzie = Krawedzie(obszar.width());
    for (const tElement& element : elementy_) {
        const int x = NaX(element.Lewa, obszar.width());
        const int y = krawedzie[element.Gora];
        // A control of a fixed height stays at the top of its place.
        const int wysokosc = std::min(krawedzie[element.Dol] - y, element.Element->maximumSize().height());
        element.Element->setGeometry(
            QRect(x, y, NaX(element.Prawa, obszar.width()) - x, wysokosc).translated(obszar.topLeft()));
    }
}
