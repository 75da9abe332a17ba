/*
 * Implements a check box that asks before it changes, and check boxes and radio buttons with
 * wrapped captions. The first replaces the usual press and release with a single click() once
 * PrzedClick agrees. The others have the style draw the mark beside the first line and draw the
 * caption themselves; PierwszyWiersz() supplies the geometry for both measuring and painting,
 * which must agree.
 */
#include "arvlib/controls/przelaczniki.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <type_traits>

namespace {

// Shared by measuring and drawing, so that lines break at the same places in both.
constexpr int ukladNapisu = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;

template <class Przycisk>
constexpr bool jestKratka = std::is_same_v<Przycisk, QCheckBox>;

} // namespace

void TCheckBoxARV::mousePressEvent(QMouseEvent* zdarzenie) {
    // The base class does not see the left press, so the button is not held down and the release
    // does not toggle it again.
    if (zdarzenie->button() == Qt::LeftButton)
        PrzelaczZaZgoda();
    else
        QCheckBox::mousePressEvent(zdarzenie);
}

void TCheckBoxARV::keyPressEvent(QKeyEvent* zdarzenie) {
    if (zdarzenie->key() != Qt::Key_Space)
        QCheckBox::keyPressEvent(zdarzenie);
    else if (!zdarzenie->isAutoRepeat())
        PrzelaczZaZgoda();
}

void TCheckBoxARV::PrzelaczZaZgoda() {
    if (!PrzedClick || PrzedClick())
        click();
}

template <class Przycisk>
ZZawijaniem<Przycisk>::ZZawijaniem(const QString& napis, QWidget* rodzic) : Przycisk(napis, rodzic) {
    SetMultiLine(true);
}

template <class Przycisk>
void ZZawijaniem<Przycisk>::SetMultiLine(bool wielowierszowy) {
    QSizePolicy zasady(QSizePolicy::Preferred, wielowierszowy ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    // This flag is the only record of the mode, and MultiLine() reads it back. Replacing the size
    // policy elsewhere can therefore switch the wrapping.
    zasady.setHeightForWidth(wielowierszowy);
    this->setSizePolicy(zasady);
    this->update();
}

template <class Przycisk>
QSize ZZawijaniem<Przycisk>::minimumSizeHint() const {
    if (!MultiLine())
        return Przycisk::minimumSizeHint();
    // Width 0 makes every word wrap, which leaves the widest word and the mark as the minimum. The
    // height is that of one line; heightForWidth() asks for the rest.
    return {RozmiarDlaSzerokosci(0).width(), Przycisk::sizeHint().height()};
}

template <class Przycisk>
int ZZawijaniem<Przycisk>::heightForWidth(int szerokosc) const {
    return MultiLine() ? RozmiarDlaSzerokosci(szerokosc).height() : Przycisk::heightForWidth(szerokosc);
}

template <class Przycisk>
void ZZawijaniem<Przycisk>::paintEvent(QPaintEvent* zdarzenie) {
    if (!MultiLine() || this->text().isEmpty()) {
        Przycisk::paintEvent(zdarzenie);
        return;
    }
    QRect napis = PierwszyWiersz();
    QStyleOptionButton wyglad;
    this->initStyleOption(&wyglad);
    // The style centres the mark in the rectangle it gets, so this one covers only the first line:
    // with a font 16 high and a margin of 2 it is 20 high.
    wyglad.rect.setHeight(napis.height() + 2 * napis.top());
    wyglad.text.clear();
    wyglad.state &= ~QStyle::State_HasFocus;
    QStylePainter malarz(this);
    malarz.drawControl(jestKratka<Przycisk> ? QStyle::CE_CheckBox : QStyle::CE_RadioButton, wyglad);

    napis.setBottom(this->rect().bottom());
    malarz.drawItemText(napis, ukladNapisu, this->palette(), this->isEnabled(), this->text(), QPalette::WindowText);
    if (this->hasFocus()) {
        QStyleOptionFocusRect ramka;
        ramka.initFrom(this);
        ramka.rect = this->fontMetrics().boundingRect(napis, ukladNapisu, this->text());
        malarz.drawPrimitive(QStyle::PE_FrameFocusRect, ramka);
    }
}

template <class Przycisk>
QSize ZZawijaniem<Przycisk>::RozmiarDlaSzerokosci(int szerokosc) const {
    const QRect wiersz = PierwszyWiersz();
    // With the caption starting at 20 and a width of 120, the text wraps at 100. The lower limit
    // of 1 covers widths smaller than the mark.
    const QRect miejsce(0, 0, std::max(1, szerokosc - wiersz.left()), 0);
    const QSize napis = this->fontMetrics().boundingRect(miejsce, ukladNapisu, this->text()).size();
    return {wiersz.left() + napis.width(), std::max(napis.height(), wiersz.height()) + 2 * wiersz.top()};
}

template <class Przycisk>
QRect ZZawijaniem<Przycisk>::PierwszyWiersz() const {
    constexpr int margines = 2;
    QStyleOptionButton wyglad;
    this->initStyleOption(&wyglad);
    const auto czesc = jestKratka<Przycisk> ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
    const int lewo = this->style()->subElementRect(czesc, &wyglad, this).left();
    return {lewo, margines, this->width() - lewo, this->fontMetrics().height()};
}

// The bodies are in this file, so other files can link only against these two. Another button type
// would need its own line here, and jestKratka would treat it as a radio button.
template class ZZawijaniem<QCheckBox>;
template class ZZawijaniem<QRadioButton>;
