/*
 * Draws the message list, one wrapped row per message, and makes errors blink. wiersze_ holds the
 * data and the list items stand for its rows, so the painter looks each message up by row number,
 * and both must change together in UstawWiersze. The timer only flips naCzerwono_ and repaints; it
 * runs while the list is visible and holds an error.
 */
#include "formwin/komunikaty/lista_komunikatow.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

constexpr std::chrono::seconds okresMigania(1);
constexpr QMargins marginesyWiersza(4, 2, 4, 3);
constexpr int ukladTekstu = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

constexpr QColor kolorBledu(255, 0, 0);
constexpr QColor szary(128, 128, 128);
constexpr QColor jasnoszary(192, 192, 192);

class TMalarzWiersza : public QStyledItemDelegate {
public:
    explicit TMalarzWiersza(TListaKomunikatow& lista) : QStyledItemDelegate(&lista), lista_(lista) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& indeks) const override {
        const tWierszKomunikatu wiersz = lista_.Wiersze().value(indeks.row());
        const QRect miejsce = lista_.viewport()->rect().marginsRemoved(marginesyWiersza);
        // The text is wrapped to the viewport's width less the margins. In a viewport 200 wide it
        // gets 192, and two lines of 15 make the row 2 + 30 + 3 = 35 high.
        const QRect tekst = QFontMetrics(Czcionka(wiersz.Rodzaj)).boundingRect(miejsce, ukladTekstu, wiersz.Tekst);
        return QSize(miejsce.width(), tekst.height()).grownBy(marginesyWiersza);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override {
        const tWierszKomunikatu wiersz = lista_.Wiersze().value(indeks.row());
        const bool wybrany = opcje.state.testFlag(QStyle::State_Selected);
        painter->save();
        painter->fillRect(opcje.rect, wybrany ? opcje.palette.highlight() : opcje.palette.base());
        painter->setFont(Czcionka(wiersz.Rodzaj));
        painter->setPen(Kolor(wiersz.Rodzaj, wybrany, opcje.palette));
        painter->drawText(opcje.rect.marginsRemoved(marginesyWiersza), ukladTekstu, wiersz.Tekst);
        if (indeks.row() < lista_.count() - 1) {
            painter->setPen(QPen(szary, 1, Qt::DotLine));
            painter->drawLine(opcje.rect.bottomLeft(), opcje.rect.bottomRight());
        }
        painter->restore();
    }

private:
    // Measuring and painting share this font; a bold text measured as plain could wrap into more
    // lines than its row has room for.
    QFont Czcionka(tRodzajKomunikatu rodzaj) const {
        QFont czcionka = lista_.font();
        czcionka.setBold(rodzaj == tRodzajKomunikatu::Wazny || rodzaj == tRodzajKomunikatu::Blad);
        return czcionka;
    }

    QColor Kolor(tRodzajKomunikatu rodzaj, bool wybrany, const QPalette& paleta) const {
        // Tested before the selection, so an error blinks on the highlight too. In the other half
        // of the blink it falls through to the usual text colour.
        if (rodzaj == tRodzajKomunikatu::Blad && lista_.BledyNaCzerwono())
            return kolorBledu;
        if (rodzaj == tRodzajKomunikatu::Informacja)
            return wybrany ? jasnoszary : szary;
        return paleta.color(wybrany ? QPalette::HighlightedText : QPalette::Text);
    }

    const TListaKomunikatow& lista_;
};

} // namespace

TListaKomunikatow::TListaKomunikatow(QWidget* rodzic) : QListWidget(rodzic), miganie_(this) {
    setItemDelegate(new TMalarzWiersza(*this));
    setResizeMode(Adjust);
    setWordWrap(true);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    miganie_.setObjectName("Timer2");
    miganie_.setInterval(okresMigania);
    connect(&miganie_, &QTimer::timeout, this, [this] {
        naCzerwono_ = !naCzerwono_;
        viewport()->update();
    });
}

bool TListaKomunikatow::UstawWiersze(const QList<tWierszKomunikatu>& wiersze) {
    if (wiersze == wiersze_)
        return false;
    // Must be read before clear, which drops the selection, and before wiersze_ changes, for the
    // row number points into the old list.
    const std::optional<tWierszKomunikatu> wybrany = Wybrany();
    clear();
    wiersze_ = wiersze;
    for (const tWierszKomunikatu& wiersz : wiersze_)
        addItem(wiersz.Tekst);
    // If the message is gone, indexOf gives -1 and no row becomes current.
    if (wybrany)
        setCurrentRow(static_cast<int>(wiersze_.indexOf(*wybrany)));
    UstawMiganie(isVisible());
    return true;
}

std::optional<tWierszKomunikatu> TListaKomunikatow::Wybrany() const {
    const QModelIndexList wybrane = selectedIndexes();
    if (wybrane.isEmpty())
        return std::nullopt;
    return wiersze_.value(wybrane.first().row());
}

void TListaKomunikatow::UstawMiganie(bool widoczna) {
    const auto blad = std::ranges::find(std::as_const(wiersze_), tRodzajKomunikatu::Blad, &tWierszKomunikatu::Rodzaj);
    // Each start begins in red, and errors stay red when the timer is stopped.
    naCzerwono_ = true;
    if (widoczna && blad != wiersze_.cend())
        miganie_.start();
    else
        miganie_.stop();
}

void TListaKomunikatow::showEvent(QShowEvent* zdarzenie) {
    QListWidget::showEvent(zdarzenie);
    UstawMiganie(true);
}

void TListaKomunikatow::hideEvent(QHideEvent* zdarzenie) {
    QListWidget::hideEvent(zdarzenie);
    UstawMiganie(false);
}
