#include "arvlib/controls/edycja_liczby.h"

#include "arvlib/controls/format_liczby.h"
#include "arvlib/controls/wejscie.h"
#include "arvlib/core/liczby.h"
#include "platform/code_page.h"
#include "platform/message_box.h"

#include <QKeyEvent>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QValidator>

#include <algorithm>

namespace {

/// Sees typing and pasting alike.
class TylkoZapisywalne : public QValidator {
public:
    explicit TylkoZapisywalne(QLineEdit& edycja) : QValidator(&edycja), edycja_(edycja) {}

    State validate(QString& tekst, int& kursor) const override {
        if (!platform::IsStorable(tekst))
            return Invalid;
        if (edycja_.isModified()) {
            tekst = WJednejLinii(tekst);
            kursor = std::min(kursor, static_cast<int>(tekst.size()));
        }
        return Acceptable;
    }

private:
    const QLineEdit& edycja_;
};

/// With "." as the point and no grouping.
QString Znormalizowany(QString tekst) {
    const auto [dziesietny, tysiecy] = SeparatoryLiczb();
    if (tysiecy != dziesietny)
        tekst.remove(tysiecy);
    tekst = tekst.trimmed().replace(dziesietny, '.');
    return tekst.isEmpty() || tekst == "-" ? "0" : tekst;
}

} // namespace

TCustomNumEdit_old::TCustomNumEdit_old(QWidget* rodzic) : QLineEdit(rodzic) {
    setValidator(new TylkoZapisywalne(*this));
    connect(this, &QLineEdit::inputRejected, this, &TCustomNumEdit_old::Odmow);
}

void TCustomNumEdit_old::SetNumEdit(bool liczbowy) {
    numEdit_ = liczbowy;
    SetValue(Value());
}

Real TCustomNumEdit_old::Value() const {
    return Wpisywany() ? Dopasuj(WartoscTekstu()) : wartosc_;
}

void TCustomNumEdit_old::SetValue(Real wartosc) {
    wartosc_ = Dopasuj(platform::RoundReal(wartosc, decimalPlaces_));
    DataChanged();
}

bool TCustomNumEdit_old::SetText(const QString& tekst) {
    if (!numEdit_) {
        setText(tekst);
        return true;
    }
    const platform::ParsedReal liczba = platform::ParseReal(Znormalizowany(tekst));
    if (liczba.ErrorPosition == 0)
        SetValue(liczba.Value);
    return liczba.ErrorPosition == 0;
}

void TCustomNumEdit_old::UstawZakres(Real minValue, Real maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    SetValue(Value());
}

void TCustomNumEdit_old::SetDecimalPlaces(int miejsca) {
    const Real wartosc = Value();
    decimalPlaces_ = miejsca;
    SetValue(wartosc);
}

void TCustomNumEdit_old::SetZeroEmpty(bool pusteZero) {
    zeroEmpty_ = pusteZero;
    SetValue(Value());
}

void TCustomNumEdit_old::SetDisplayFormat(const QString& wzorzec) {
    displayFormat_ = wzorzec;
    update();
}

void TCustomNumEdit_old::SetAlignment(Qt::Alignment wyrownanie) {
    alignment_ = wyrownanie;
    update();
}

QString TCustomNumEdit_old::TekstWyswietlany() const {
    const bool sformatowany = PokazujeFormat() && !text().isEmpty() && !DisplayFormat().isEmpty();
    return sformatowany ? FormatujWedlugWzorca(wartosc_, DisplayFormat()) : displayText();
}

void TCustomNumEdit_old::keyPressEvent(QKeyEvent* zdarzenie) {
    // With nothing left to take back or to select, Esc belongs to the dialog.
    if (numEdit_ && zdarzenie->key() == Qt::Key_Escape && (Wpisywany() || selectedText() != text())) {
        DataChanged();
        selectAll();
    } else if (numEdit_ && CzyZnak(*zdarzenie) && !IsValidChar(zdarzenie->text())) {
        Odmow();
    } else {
        QLineEdit::keyPressEvent(zdarzenie);
    }
}

void TCustomNumEdit_old::focusOutEvent(QFocusEvent* zdarzenie) {
    // First, so that editingFinished finds the final text.
    if (CzyZmianaKontrolki(*zdarzenie))
        Opuszczony();
    QLineEdit::focusOutEvent(zdarzenie);
}

void TCustomNumEdit_old::paintEvent(QPaintEvent* zdarzenie) {
    if (!PokazujeFormat()) {
        QLineEdit::paintEvent(zdarzenie);
        return;
    }
    constexpr int margines = 2;
    QStyleOptionFrame wyglad;
    initStyleOption(&wyglad);
    const QRect wnetrze = style()->subElementRect(QStyle::SE_LineEditContents, &wyglad, this);
    QStylePainter malarz(this);
    malarz.drawPrimitive(QStyle::PE_PanelLineEdit, wyglad);
    malarz.drawItemText(wnetrze.adjusted(margines, 0, -margines, 0), alignment_ | Qt::AlignVCenter, palette(),
                        isEnabled(), TekstWyswietlany(), QPalette::Text);
}

bool TCustomNumEdit_old::IsValidChar(const QString& znak) const {
    const int miejsce = hasSelectedText() ? selectionStart() : cursorPosition();
    const QString liczba = Znormalizowany(text().replace(miejsce, selectionLength(), znak));
    return liczba.section('.', 1).size() <= decimalPlaces_ && platform::ParseReal(liczba).ErrorPosition == 0;
}

Real TCustomNumEdit_old::WartoscTekstu() const {
    return platform::ParseReal(Znormalizowany(text())).Value;
}

Real TCustomNumEdit_old::Dopasuj(Real wartosc) const {
    return minValue_ < maxValue_ ? std::clamp(wartosc, minValue_, maxValue_) : wartosc;
}

void TCustomNumEdit_old::Opuszczony() {
    if (!Wpisywany())
        return;
    if (platform::ParseReal(Znormalizowany(text())).ErrorPosition == 0) {
        SetValue(Value());
    } else {
        Odmow();
        selectAll();
        QMetaObject::invokeMethod(this, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    }
}

QString TCustomNumEdit_old::TekstWartosci(Real wartosc) const {
    if (wartosc == 0 && zeroEmpty_)
        return {};
    return FormatujWedlugWzorca(wartosc, "0." + QString(decimalPlaces_, '#'));
}

void TCustomNumEdit_old::DataChanged() {
    if (Wpisywany())
        setText(TekstWartosci(wartosc_));
    update();
}

void TCustomNumEdit_old::Odmow() const {
    if (BeepOnError)
        platform::Beep();
}
