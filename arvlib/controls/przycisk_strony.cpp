/*
 * Shows the current page number and turns pages through two linked buttons or a popup column. A
 * press on the main button builds the column; a choice there or a click on a linked button ends in
 * ZmienionoStrone, which stores the page, asks ZmianaStrony and stores its answer. The current
 * number, the limit and the set of allowed pages together decide whether the linked buttons are
 * enabled, so the setters of these values end by refreshing them.
 */
#include "arvlib/controls/przycisk_strony.h"

#include <QBoxLayout>
#include <QFrame>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <algorithm>

/// The column of pages that opens above the button, with page 1 at the bottom.
class TwyborStron : public QFrame {
public:
    explicit TwyborStron(TButtonNrStr& otwierajacy) : QFrame(&otwierajacy, Qt::Popup) {
        setObjectName("wyborStron");
        // The column is created with new and its pointer is not kept, so closing it must also free
        // it.
        setAttribute(Qt::WA_DeleteOnClose);
        // A click on the opening button only closes the column.
        setAttribute(Qt::WA_NoMouseReplay);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setFont(otwierajacy.font());

        auto* kolumna = new QBoxLayout(QBoxLayout::BottomToTop, this);
        kolumna->setContentsMargins(odstep, odstep, odstep, odstep);
        kolumna->setSpacing(0);
        for (int strona = 1; strona <= otwierajacy.MaxStron(); ++strona)
            kolumna->addWidget(PrzyciskStrony(otwierajacy, strona));
        adjustSize();

        // The layout margin and the frame are taken back on both axes. With a frame 1 wide, ramka
        // is 3, and the page buttons line up with the left edge of the opening button.
        const int ramka = odstep + frameWidth();
        const QPoint rog = otwierajacy.mapToGlobal(QPoint(-ramka, -ramka - height()));
        // A column taller than the room above the button starts at the top of the usable screen
        // area and reaches down over the button.
        move(rog.x(), std::max(rog.y(), otwierajacy.screen()->availableGeometry().top()));
    }

protected:
    void keyPressEvent(QKeyEvent*) override { close(); }

private:
    static constexpr int odstep = 2;

    TButtonNrStr* PrzyciskStrony(TButtonNrStr& otwierajacy, int strona) {
        auto* przycisk = new TButtonNrStr(this);
        przycisk->wWyborze_ = true;
        przycisk->SetNrStrony(strona);
        przycisk->setFixedSize(otwierajacy.size());
        przycisk->setEnabled(otwierajacy.CzyStronaDostepna(strona));
        przycisk->setCheckable(true);
        przycisk->setChecked(strona == otwierajacy.NrStrony());
        connect(przycisk, &QToolButton::clicked, &otwierajacy, [this, &otwierajacy, strona] {
            // The popup closes before ZmianaStrony runs. Qt defers the deletion on close, so the
            // lambda's captures are still valid afterwards.
            close();
            otwierajacy.ZmienionoStrone(strona);
        });
        return przycisk;
    }
};

TButtonNrStr::TButtonNrStr(QWidget* rodzic) : QToolButton(rodzic) {
    setFocusPolicy(Qt::NoFocus);
    SetNrStrony(nrStrony_);
}

void TButtonNrStr::SetNrStrony(int nrStrony) {
    nrStrony_ = nrStrony;
    setText(QString::number(nrStrony));
    OdswiezPrzyciski();
}

void TButtonNrStr::SetMaxStron(int maxStron) {
    // The limit stays at 255 or below because dostepne_ has 256 bits: 300 becomes 255 and -1
    // becomes 0.
    maxStron_ = std::clamp(maxStron, 0, static_cast<int>(dostepne_.size()) - 1);
    OdswiezPrzyciski();
}

void TButtonNrStr::UstawDostepneStrony(const ZbiorStron& strony) {
    dostepne_ = strony;
    const int pierwsza = PierwszaStrona();
    // With pages 3 and 5 allowed and a limit of 10, page 1 moves to 3 and 9 to 5, while 4 stays.
    // With no allowed page the number is kept.
    SetNrStrony(pierwsza == 0 ? nrStrony_ : std::clamp(nrStrony_, pierwsza, OstatniaStrona()));
}

bool TButtonNrStr::CzyStronaDostepna(int nrStrony) const {
    return nrStrony >= 1 && nrStrony <= maxStron_ && dostepne_[nrStrony];
}

void TButtonNrStr::SetButtonNastepnaStrona(QAbstractButton* przycisk) {
    Polacz(buttonNastepnaStrona_, przycisk, &TButtonNrStr::NastepnaStronaClick);
}

void TButtonNrStr::SetButtonPoprzedniaStrona(QAbstractButton* przycisk) {
    Polacz(buttonPoprzedniaStrona_, przycisk, &TButtonNrStr::PoprzedniaStronaClick);
}

int TButtonNrStr::PierwszaStrona() const {
    return NastepnaStrona(0);
}

int TButtonNrStr::OstatniaStrona() const {
    // With no allowed page the search would hand back maxStron_ + 1, so that case is settled
    // first.
    return PierwszaStrona() == 0 ? 0 : PoprzedniaStrona(maxStron_ + 1);
}

int TButtonNrStr::NastepnaStrona(int nrStrony) const {
    for (int strona = nrStrony + 1; strona <= maxStron_; ++strona) {
        if (CzyStronaDostepna(strona))
            return strona;
    }
    return nrStrony;
}

int TButtonNrStr::PoprzedniaStrona(int nrStrony) const {
    for (int strona = nrStrony - 1; strona >= 1; --strona) {
        if (CzyStronaDostepna(strona))
            return strona;
    }
    return nrStrony;
}

void TButtonNrStr::NastepnaStronaClick() {
    ZmienionoStrone(NastepnaStrona(nrStrony_));
}

void TButtonNrStr::PoprzedniaStronaClick() {
    ZmienionoStrone(PoprzedniaStrona(nrStrony_));
}

void TButtonNrStr::paintEvent(QPaintEvent*) {
    QStylePainter malarz(this);
    QStyleOptionToolButton wyglad;
    initStyleOption(&wyglad);
    wyglad.text.clear();
    malarz.drawComplexControl(QStyle::CC_ToolButton, wyglad);

    constexpr int margines = 3;
    QRect kartka = rect().adjusted(margines, margines, -margines, -margines);
    if (isDown())
        kartka.translate(1, 1);
    if (isEnabled()) {
        malarz.fillRect(kartka, Qt::darkGray);
        malarz.fillRect(kartka.adjusted(1, 1, -1, -1), isChecked() ? palette().highlight() : QBrush(Qt::white));
        malarz.setPen(isChecked() ? palette().highlightedText().color() : QColor(Qt::black));
    }
    malarz.drawText(kartka, Qt::AlignCenter, text());
}

void TButtonNrStr::mousePressEvent(QMouseEvent* zdarzenie) {
    if (zdarzenie->button() == Qt::LeftButton && !wWyborze_ && maxStron_ > 0)
        (new TwyborStron(*this))->show();
    else
        QToolButton::mousePressEvent(zdarzenie);
}

void TButtonNrStr::Polacz(QPointer<QAbstractButton>& miejsce, QAbstractButton* przycisk, void (TButtonNrStr::*klik)()) {
    // The old button is cut off first; otherwise it would go on turning pages, and linking the
    // same one twice would turn two pages per click.
    if (miejsce)
        disconnect(miejsce, &QAbstractButton::clicked, this, klik);
    miejsce = przycisk;
    if (przycisk)
        connect(przycisk, &QAbstractButton::clicked, this, klik);
    OdswiezPrzyciski();
}

void TButtonNrStr::OdswiezPrzyciski() {
    if (buttonNastepnaStrona_)
        buttonNastepnaStrona_->setEnabled(NastepnaStrona(nrStrony_) != nrStrony_);
    if (buttonPoprzedniaStrona_)
        buttonPoprzedniaStrona_->setEnabled(PoprzedniaStrona(nrStrony_) != nrStrony_);
}

void TButtonNrStr::ZmienionoStrone(int nrStrony) {
    SetNrStrony(nrStrony);
    if (ZmianaStrony) {
        // The callback gets nrStrony by reference, hence the second SetNrStrony. A pick of 4 that
        // it changes to 2 shows 4 while it runs and 2 afterwards.
        ZmianaStrony(nrStrony);
        SetNrStrony(nrStrony);
    }
}
