/*
 * Routes the painting and measuring of rows through virtual methods of the list itself. A private
 * delegate completes the style's description of a row and hands it to RysujWiersz or
 * RozmiarWiersza, where the owner's callbacks can step in. With tab stops on, the style paints the
 * ground and RysujZTabulacja the text, at the same spacing that the measuring used.
 */
#include "arvlib/controls/lista.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace {

constexpr int marginesTekstu = 2;

} // namespace

/// Hands each row to the list, so that its descendants need no delegates of their own.
class TRxCustomListBox0::tRysownik : public QStyledItemDelegate {
public:
    // The list is also the parent and deletes the delegate, as setItemDelegate takes no ownership.
    explicit tRysownik(TRxCustomListBox0& lista) : QStyledItemDelegate(&lista), lista_(lista) {}

    void paint(QPainter* malarz, const QStyleOptionViewItem& wyglad, const QModelIndex& indeks) const override {
        // A pen or font set for one row must not carry over to the next.
        malarz->save();
        lista_.RysujWiersz(*malarz, Wiersz(wyglad, indeks));
        malarz->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& wyglad, const QModelIndex& indeks) const override {
        return lista_.RozmiarWiersza(Wiersz(wyglad, indeks));
    }

private:
    QStyleOptionViewItem Wiersz(QStyleOptionViewItem wyglad, const QModelIndex& indeks) const {
        initStyleOption(&wyglad, indeks);
        return wyglad;
    }

    const TRxCustomListBox0& lista_;
};

TRxCustomListBox0::TRxCustomListBox0(QWidget* rodzic) : QListWidget(rodzic) {
    setItemDelegate(new tRysownik(*this));
}

void TRxCustomListBox0::RysujWiersz(QPainter& malarz, QStyleOptionViewItem wiersz) const {
    // The row came by value, so the grey stays with this one drawing. It is set before OnDrawItem,
    // which therefore receives these colours too.
    if (GraySelection && !hasFocus()) {
        wiersz.palette.setBrush(QPalette::Highlight, palette().button());
        wiersz.palette.setBrush(QPalette::HighlightedText, palette().buttonText());
    }
    if (OnDrawItem)
        return OnDrawItem(malarz, wiersz);

    // The style knows no tab stops, so with them it draws only the ground.
    const QString zTabulacja = TabWidth > 0 ? std::exchange(wiersz.text, {}) : QString();
    style()->drawControl(QStyle::CE_ItemViewItem, &wiersz, &malarz, this);
    if (!zTabulacja.isEmpty())
        RysujZTabulacja(malarz, wiersz, zTabulacja);
}

QSize TRxCustomListBox0::RozmiarWiersza(const QStyleOptionViewItem& wiersz) const {
    QSize rozmiar = style()->sizeFromContents(QStyle::CT_ItemViewItem, &wiersz, {}, this);
    rozmiar.setHeight(std::max(rozmiar.height(), ItemHeight));
    if (TabWidth > 0)
        rozmiar.setWidth(fontMetrics().size(Qt::TextExpandTabs, wiersz.text, OdstepTabulacji()).width() +
                         2 * marginesTekstu);
    // The callbacks come last: they are given the size reckoned so far and may change it, even to
    // less than ItemHeight.
    if (OnMeasureItem)
        OnMeasureItem(wiersz.index.row(), rozmiar.rheight());
    if (OnGetItemWidth)
        OnGetItemWidth(wiersz.index.row(), rozmiar.rwidth());
    return rozmiar;
}

int TRxCustomListBox0::OdstepTabulacji() const {
    // With digits 8 pixels wide, a TabWidth of 10 gives 10 * 8 / 4 = 20 pixels. The floor of 1
    // keeps a small TabWidth from rounding down to no distance at all.
    return std::max(1, TabWidth * fontMetrics().horizontalAdvance('0') / 4);
}

void TRxCustomListBox0::RysujZTabulacja(QPainter& malarz, const QStyleOptionViewItem& wiersz,
                                        const QString& tekst) const {
    QTextOption uklad(Qt::AlignLeft | Qt::AlignVCenter);
    uklad.setWrapMode(QTextOption::NoWrap);
    uklad.setTabStopDistance(OdstepTabulacji());
    const auto grupa = wiersz.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    const auto rola = wiersz.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    malarz.setPen(wiersz.palette.color(grupa, rola));
    malarz.drawText(wiersz.rect.adjusted(marginesTekstu, 0, 0, 0), tekst, uklad);
}
