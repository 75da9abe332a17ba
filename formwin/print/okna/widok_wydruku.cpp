#include "formwin/print/okna/widok_wydruku.h"

#include "formwin/print/wydruk_formul.h"

#include <QBoxLayout>
#include <QPainter>
#include <QScreen>

namespace {

constexpr QSize najmniejszyWidok(260, 260);
constexpr int odstepOdBrzegu = 6;

} // namespace

TWidokWydruku::TWidokWydruku(TWydrukFormul& wydruk, QWidget* rodzic) : QFrame(rodzic), wydruk_(&wydruk) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setMinimumSize(najmniejszyWidok);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(&wydruk, &TWydrukFormul::ZmienionoPodglad, this, &TWidokWydruku::Odswiez);
}

QSize TWidokWydruku::sizeHint() const {
    return najmniejszyWidok;
}

void TWidokWydruku::Odswiez() {
    obraz_ = {};
    update();
}

void TWidokWydruku::paintEvent(QPaintEvent* event) {
    if (const QSize piksele = size() * devicePixelRatio(); obraz_.size() != piksele) {
        obraz_ = QPixmap(piksele);
        obraz_.setDevicePixelRatio(devicePixelRatio());
        obraz_.fill(palette().color(QPalette::Dark));
        QPainter painter(&obraz_);
        if (wydruk_)
            wydruk_->RysujPodglad(painter, contentsRect() - (QMargins() + odstepOdBrzegu));
    }
    QPainter(this).drawPixmap(0, 0, obraz_);
    QFrame::paintEvent(event);
}

TForm_widokWydruku::TForm_widokWydruku(TWydrukFormul& wydruk, QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::FramelessWindowHint) {
    setWindowTitle("Widok wydruku");
    setGeometry(screen()->availableGeometry());
    setWindowState(Qt::WindowMaximized);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins({});
    uklad->addWidget(new TWidokWydruku(wydruk));
}
