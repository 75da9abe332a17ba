/*
 * Arranges the form windows in the main window and shows a banner in their place while none is
 * visible. The banner's label holds the only copy of its text, and UaktualnijBaner decides from
 * that text and from MaOkna whether it is seen.
 */
#include "shell/obszar_okien.h"

#include "shell/napisy.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

constexpr int pismoBanera = 27;

} // namespace

// The label is made without a parent; adding it to the viewport's layout gives it one, which then
// deletes it.
TObszarOkien::TObszarOkien(QWidget* rodzic)
    : QMdiArea(rodzic), baner_(NapisZCieniem({}, pismoBanera, Qt::darkGray, Qt::white)) {
    viewport()->setObjectName("panel_edycjaDla");
    baner_->setObjectName("label_edycjaDla");
    baner_->hide();
    (new QVBoxLayout(viewport()))->addWidget(baner_);
}

bool TObszarOkien::MaOkna() const {
    // A closed window stays on the list, hidden, until it is deleted.
    return !std::ranges::all_of(subWindowList(), &QWidget::isHidden);
}

void TObszarOkien::UstawBaner(const QString& tekst) {
    baner_->setText(tekst);
    UaktualnijBaner();
}

// Nothing here watches the windows, so this has to be called after one opens or closes.
void TObszarOkien::UaktualnijBaner() {
    baner_->setVisible(!baner_->text().isEmpty() && !MaOkna());
}

void TObszarOkien::UlozKaskade() {
    cascadeSubWindows();
    // That gave each window the height of a whole page, which would put its tool panel out of reach.
    for (QMdiSubWindow* okno : subWindowList()) {
        if (!okno->isMinimized())
            okno->setGeometry(okno->geometry() & viewport()->rect());
    }
}

// rog is the bottom left corner of the next free place. In a viewport 500 wide, strips of 200
// stand at 0 and 200, and the third starts a row above. The test for x above 0 keeps a strip wider
// than the viewport from leaving an empty row.
void TObszarOkien::UporzadkujIkony() {
    QPoint rog(0, viewport()->height());
    for (QMdiSubWindow* okno : subWindowList()) {
        if (!okno->isMinimized())
            continue;
        if (rog.x() > 0 && rog.x() + okno->width() > viewport()->width())
            rog = {0, rog.y() - okno->height()};
        okno->move(rog.x(), rog.y() - okno->height());
        rog.rx() += okno->width();
    }
}

void TObszarOkien::ZwinWszystkie() {
    QList<QMdiSubWindow*> okna = subWindowList();
    std::ranges::reverse(okna);
    // Newest first. Hidden windows are passed over, since showMinimized would bring a closed one
    // back.
    for (QMdiSubWindow* okno : okna) {
        if (!okno->isHidden())
            okno->showMinimized();
    }
}
