/*
 * Keeps a number next to the text of a line edit and tells typing in progress by comparing the
 * text with the one made from the number. Reading turns the text into a plain form, parses it and
 * passes it through Dopasuj; SetValue rounds, passes through Dopasuj and rewrites the text where
 * it differs. The formatted number is only painted, while the focus is elsewhere, and never
 * becomes the text. Derived classes replace the parsing, the character check and the last
 * adjustment.
 */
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
        // isModified() is false for a text set by the program, so only the person's input is
        // joined into one line.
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
    // If both separators were the same, removing the grouping would remove the decimal point too.
    // With a blank and a comma, "1 234,5" becomes "1234.5".
    if (tysiecy != dziesietny)
        tekst.remove(tysiecy);
    tekst = tekst.trimmed().replace(dziesietny, '.');
    // An empty text or a lone "-" reads as 0, which lets a negative number be started.
    return tekst.isEmpty() || tekst == "-" ? "0" : tekst;
}

} // namespace

TEdycjaLiczby::TEdycjaLiczby(QWidget* rodzic) : QLineEdit(rodzic) {
    setValidator(new TylkoZapisywalne(*this));
    connect(this, &QLineEdit::inputRejected, this, &TEdycjaLiczby::Odmow);
}

void TEdycjaLiczby::SetNumEdit(bool liczbowy) {
    numEdit_ = liczbowy;
    // Switching to numbers parses the text already there; switching to text leaves it as it is.
    SetValue(Value());
}

Real TEdycjaLiczby::Value() const {
    // A typed value is not rounded yet: where a formula is allowed, 10/3 reads as 3.333... until
    // SetValue makes it 3.33.
    return Wpisywany() ? Dopasuj(WartoscTekstu()) : wartosc_;
}

void TEdycjaLiczby::SetValue(Real wartosc) {
    // Rounding comes first, so it cannot push the value over a bound: with 2 places and a maximum
    // of 0.125, 0.128 becomes 0.13 and then 0.125.
    wartosc_ = Dopasuj(platform::RoundReal(wartosc, decimalPlaces_));
    DataChanged();
}

bool TEdycjaLiczby::SetText(const QString& tekst) {
    if (!numEdit_) {
        setText(tekst);
        return true;
    }
    const platform::ParsedReal liczba = platform::ParseReal(Znormalizowany(tekst));
    if (liczba.ErrorPosition == 0)
        SetValue(liczba.Value);
    return liczba.ErrorPosition == 0;
}

void TEdycjaLiczby::UstawZakres(Real minValue, Real maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    SetValue(Value());
}

void TEdycjaLiczby::SetDecimalPlaces(int miejsca) {
    // Read before the change: Wpisywany() depends on decimalPlaces_, and with a new count an
    // untouched text could pass for a typed one.
    const Real wartosc = Value();
    decimalPlaces_ = miejsca;
    SetValue(wartosc);
}

void TEdycjaLiczby::SetZeroEmpty(bool pusteZero) {
    zeroEmpty_ = pusteZero;
    SetValue(Value());
}

void TEdycjaLiczby::SetDisplayFormat(const QString& wzorzec) {
    displayFormat_ = wzorzec;
    update();
}

void TEdycjaLiczby::SetAlignment(Qt::Alignment wyrownanie) {
    alignment_ = wyrownanie;
    update();
}

QString TEdycjaLiczby::TekstWyswietlany() const {
    const bool sformatowany = PokazujeFormat() && !text().isEmpty() && !DisplayFormat().isEmpty();
    return sformatowany ? FormatujWedlugWzorca(wartosc_, DisplayFormat()) : displayText();
}

// Esc works in two steps. With 5 stored and "57" typed, the first press brings back "5" and
// selects it; the second finds all of it selected and goes to QLineEdit.
void TEdycjaLiczby::keyPressEvent(QKeyEvent* zdarzenie) {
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

void TEdycjaLiczby::focusOutEvent(QFocusEvent* zdarzenie) {
    // First, so that editingFinished finds the final text.
    if (CzyZmianaKontrolki(*zdarzenie))
        Opuszczony();
    QLineEdit::focusOutEvent(zdarzenie);
}

// Paints the format instead of setting it as the text, since a formatted text would count as
// typed.
void TEdycjaLiczby::paintEvent(QPaintEvent* zdarzenie) {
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

bool TEdycjaLiczby::IsValidChar(const QString& znak) const {
    const int miejsce = hasSelectedText() ? selectionStart() : cursorPosition();
    // Tries the key on a copy, with the selection replaced. At 2 places, "4" typed after "1,23"
    // gives "1.234", whose 3 decimals are refused.
    const QString liczba = Znormalizowany(text().replace(miejsce, selectionLength(), znak));
    return liczba.section('.', 1).size() <= decimalPlaces_ && platform::ParseReal(liczba).ErrorPosition == 0;
}

Real TEdycjaLiczby::WartoscTekstu() const {
    return platform::ParseReal(Znormalizowany(text())).Value;
}

Real TEdycjaLiczby::Dopasuj(Real wartosc) const {
    // Equal or reversed bounds skip the clamp; std::clamp needs the lower one first.
    return minValue_ < maxValue_ ? std::clamp(wartosc, minValue_, maxValue_) : wartosc;
}

void TEdycjaLiczby::Opuszczony() {
    if (!Wpisywany())
        return;
    if (platform::ParseReal(Znormalizowany(text())).ErrorPosition == 0) {
        SetValue(Value());
    } else {
        Odmow();
        selectAll();
        // Queued because the focus is still on its way to the other control. The wrong text stays,
        // selected, and the stored value does not change.
        QMetaObject::invokeMethod(this, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    }
}

QString TEdycjaLiczby::TekstWartosci(Real wartosc) const {
    if (wartosc == 0 && zeroEmpty_)
        return {};
    return FormatujWedlugWzorca(wartosc, "0." + QString(decimalPlaces_, '#'));
}

void TEdycjaLiczby::DataChanged() {
    // An equal text is not set again, which keeps the caret and sends no textChanged. The repaint
    // is needed anyway, as the painted format comes from wartosc_.
    if (Wpisywany())
        setText(TekstWartosci(wartosc_));
    update();
}

void TEdycjaLiczby::Odmow() const {
    if (BeepOnError)
        platform::Beep();
}
