#include "shell/obszar_okien.h"

#include "platform/fonts.h"

#include <QBoxLayout>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMdiSubWindow>

#include <algorithm>
#include <ranges>

namespace {

QLabel* NowyBaner(QWidget* rodzic) {
    constexpr int wysokoscPisma = 27;
    QFont czcionka(platform::FontFamily("Arial CE"));
    czcionka.setPixelSize(wysokoscPisma);
    czcionka.setBold(true);

    auto* baner = new QLabel(rodzic);
    baner->setObjectName("label_edycjaDla");
    baner->setFont(czcionka);
    baner->setTextFormat(Qt::PlainText);
    baner->setAlignment(Qt::AlignCenter);
    baner->setWordWrap(true);
    QPalette kolory = rodzic->palette();
    kolory.setColor(QPalette::WindowText, Qt::darkGray);
    baner->setPalette(kolory);

    auto* cien = new QGraphicsDropShadowEffect(baner);
    cien->setOffset(1);
    cien->setBlurRadius(0);
    cien->setColor(Qt::white);
    baner->setGraphicsEffect(cien);
    baner->hide();
    return baner;
}

} // namespace

TObszarOkien::TObszarOkien(QWidget* rodzic) : QMdiArea(rodzic), baner_(NowyBaner(viewport())) {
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
    const QList<QMdiSubWindow*> okna = subWindowList();
    for (QMdiSubWindow* okno : std::views::reverse(okna)) {
        if (!okno->isHidden())
            okno->showMinimized();
    }
}
