/*
 * Implements the board's controls that show and change a field: a single line, a text of several
 * lines and the check and radio boxes. Pokaz brings the field's state in, and what the user types
 * or clicks goes out through PoWpisaniu or PoPrzelaczeniu. Showing a state must not be reported
 * back as an edit, and each kind prevents this in its own way. OdswiezWyglad recolours the control
 * from the stored state and the focus, so it runs after a new state and after each change of
 * focus.
 */
#include "formwin/boards/kontrolki_pol.h"

#include "arvlib/controls/wejscie.h"
#include "formwin/boards/strumien.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QPainter>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

constexpr QColor kolorFokusu{249, 250, 209};
constexpr QColor kolorPomijanego{192, 192, 192};
constexpr QColor kolorPomijanejKratki{128, 128, 128};
constexpr QColor kolorNazwyPustego{64, 64, 64};
constexpr QColor kolorNazwyWypelnionego{150, 150, 150};

constexpr int najdluzszyTekst = 32000;
constexpr int najdluzszaNazwa = 20;

constexpr char16_t cyfraMaski = '#';

QColor KolorTla(const QWidget& edycja, const tStanPola& stan) {
    // Focus outranks the skipped state, so a skipped field still lights up while it is being
    // edited.
    if (edycja.hasFocus())
        return kolorFokusu;
    return stan.Pomijane ? kolorPomijanego : QApplication::palette().base().color();
}

/// Writes the field's name in a top corner of its edit, unless the text leaves no room.
void MalujNazwe(QWidget& edycja, const tStanPola& stan, const QString& tekst, Qt::Alignment strona) {
    constexpr QMargins odstep{3, 2, 3, 0};
    constexpr qreal wielkosc = 0.85;
    if (stan.Nazwa.isEmpty() || stan.Nazwa == "0")
        return;
    QFont czcionka(platform::FontFamily("Arial"));
    czcionka.setPointSizeF(edycja.fontInfo().pointSizeF() * wielkosc);
    const QString napis = '(' + stan.Nazwa.left(najdluzszaNazwa) + ')';
    const QRect wnetrze = edycja.rect().marginsRemoved(odstep);
    // With an edit 200 wide the margins leave 194. A text of 150 and a name of 50 make 203 with
    // the left margin, so the name is left out.
    const int zajete = edycja.fontMetrics().horizontalAdvance(tekst) + odstep.left();
    if (!tekst.isEmpty() && zajete + QFontMetrics(czcionka).horizontalAdvance(napis) > wnetrze.width())
        return;

    // A widget may be painted on only during its paint event. Both callers let the base class
    // paint first, so the name is not painted over.
    QPainter malarz(&edycja);
    malarz.setFont(czcionka);
    // The lighter grey would be lost on silver.
    malarz.setPen(tekst.isEmpty() || stan.Pomijane ? kolorNazwyPustego : kolorNazwyWypelnionego);
    malarz.drawText(wnetrze, strona | Qt::AlignTop, napis);
}

// The lengths must agree too: "##-###" accepts "12-345" but not "12345". An empty text passes, so
// that an empty field still offers its mask.
bool PasujeDoMaski(const QString& tekst, const QString& maska) {
    return tekst.isEmpty() || std::ranges::equal(tekst, maska, [](QChar znak, QChar wzor) {
               return wzor == cyfraMaski ? znak.isDigit() : znak == wzor;
           });
}

} // namespace

// Keeps a reference to the widget, which in the classes here is the same object, so neither
// outlives the other.
TKontrolkaPola::TKontrolkaPola(QWidget& kontrolka, const tOpisKomponentu& opis)
    : kontrolka_(kontrolka), nrP_(opis.Liczba<quint16>("nrP")), nrPrz_(opis.Liczba<quint8>("NrPrz")) {}

// ---- One line ----

TEdit_f::TEdit_f(const tOpisKomponentu& opis)
    : TKontrolkaPola(static_cast<QWidget&>(*this), opis), maska_(opis.Tekst("EditMask").section(';', 0, 0)),
      maxDlugosc_(opis.Liczba("MaxLength")), doPrawej_(opis.Tekst("Alignment") == "taRightJustify") {
    // Has to be settled before UstawTekst, which reads the limit.
    if (maxDlugosc_ <= 0)
        maxDlugosc_ = najdluzszyTekst;
    UstawTekst({});
    OdswiezWyglad();
    OnEditPerrmit = [this] { return CzyWolnoPisac(); };
    // textEdited comes from the user's typing and not from setText, so showing a state does not
    // report a change.
    connect(this, &QLineEdit::textEdited, this, [this] { PoWpisaniu(Tekst()); });
}

QString TEdit_f::Tekst() const {
    const QString tekst = text();
    // Under a mask text() still holds the fixed characters: an untouched "##-###" reads as "-".
    // Without any digit the field therefore counts as empty.
    return inputMask().isEmpty() || std::ranges::any_of(tekst, [](QChar znak) { return znak.isDigit(); }) ? tekst
                                                                                                          : QString();
}

void TEdit_f::Pokaz(const tStanPola& stan) {
    stan_ = stan;
    // An unchanged text is not set again, since setText would drop the undo history while the user
    // is typing.
    if (stan.Tekst != Tekst())
        UstawTekst(stan.Tekst);
    SetNazwaSlownika(stan.Slownik);
    setReadOnly(stan.Zablokowane);
    OdswiezWyglad();
}

void TEdit_f::UstawTekst(const QString& tekst) {
    // The selection and cursor are noted first because setText loses them.
    const bool calyZaznaczony = hasSelectedText() && selectedText() == text();
    const int poczatek = hasSelectedText() ? selectionStart() : cursorPosition();
    const int dlugosc = selectionLength();
    DopiszDoSlownika();

    // A value typed on the page is shown as it is, even where it would not pass the mask or the limit.
    const bool zMaska = !maska_.isEmpty() && PasujeDoMaski(tekst, maska_);
    // The mask goes in before the text, which Qt fits to the mask in force. "##-###" becomes
    // "00-000;_", where 0 allows a digit without requiring it; an empty string removes the mask.
    setInputMask(zMaska ? QString(maska_).replace(cyfraMaski, '0') + ";_" : QString());
    // A value of 14 characters under a limit of 10 raises the limit to 14, or setText would cut
    // it. The next short value brings 10 back.
    setMaxLength(std::max(maxDlugosc_, static_cast<int>(tekst.size())));
    setText(tekst);
    UstawionoTekst();
    fokusPozyczony_ = false;

    if (!hasFocus())
        setCursorPosition(0);
    else if (calyZaznaczony)
        selectAll();
    else
        setSelection(std::min(poczatek, static_cast<int>(tekst.size())), dlugosc);
}

void TEdit_f::OdswiezWyglad() {
    if (const QColor tlo = KolorTla(*this, stan_); tlo != Color())
        SetColor(tlo);
    // A right-aligned field turns left while it has the focus, and paintEvent moves the name to
    // the opposite corner.
    setAlignment((doPrawej_ && !hasFocus() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

QSize TEdit_f::minimumSizeHint() const {
    const QSize puste = TARVEdit::minimumSizeHint();
    // Leaves room for an amount or for as many digits as the mask has characters; without either
    // nothing is added.
    return puste + QSize(fontMetrics().horizontalAdvance(doPrawej_ ? "0000,00" : QString(maska_.size(), '0')), 0);
}

void TEdit_f::paintEvent(QPaintEvent* zdarzenie) {
    TARVEdit::paintEvent(zdarzenie);
    MalujNazwe(*this, stan_, Tekst(), doPrawej_ && !hasFocus() ? Qt::AlignLeft : Qt::AlignRight);
}

void TEdit_f::focusInEvent(QFocusEvent* zdarzenie) {
    TARVEdit::focusInEvent(zdarzenie);
    // As on the page, the value is typed over. Qt would not select a masked one, nor on entering the window.
    if (!fokusPozyczony_ && zdarzenie->reason() != Qt::MouseFocusReason && !Tekst().isEmpty())
        selectAll();
    OdswiezWyglad();
}

void TEdit_f::focusOutEvent(QFocusEvent* zdarzenie) {
    TARVEdit::focusOutEvent(zdarzenie);
    // When the focus went elsewhere than to another control, its return must not select everything
    // and so lose the user's place. UstawTekst clears the mark, as a new text has no such place.
    fokusPozyczony_ = !CzyZmianaKontrolki(*zdarzenie);
    OdswiezWyglad();
}

// ---- Several lines ----

TMemo_f::TMemo_f(const tOpisKomponentu& opis) : TKontrolkaPola(static_cast<QWidget&>(*this), opis) {
    constexpr int margines = 2;
    setFrameShape(QFrame::StyledPanel);
    document()->setDocumentMargin(margines);
    UstawWielowierszowy(true);
    SetMaxLength(najdluzszyTekst);
    OnCzyEdycjaDozwolona = [this] { return CzyWolnoPisac(); };
    // Unlike textEdited, textChanged also fires when the program sets the text, so pokazuje_ has
    // to hold it back during Pokaz.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!pokazuje_)
            PoWpisaniu(Tekst());
    });
}

void TMemo_f::Pokaz(const tStanPola& stan) {
    const QScopedValueRollback pokazuje(pokazuje_, true);
    stan_ = stan;
    if (stan.Tekst != Tekst()) {
        UstawTekst(stan.Tekst);
        moveCursor(QTextCursor::End);
    }
    SetNazwaSlownika(stan.Slownik);
    if (isReadOnly() != stan.Zablokowane)
        setReadOnly(stan.Zablokowane);
    OdswiezWyglad();
}

void TMemo_f::OdswiezWyglad() {
    // Starting from the application's palette each time drops the colours of the previous state.
    // Black text is set with the light grounds because a dark theme's text would be lost on them.
    QPalette paleta = QApplication::palette();
    if (hasFocus() || stan_.Pomijane) {
        paleta.setColor(QPalette::Base, KolorTla(*this, stan_));
        paleta.setColor(QPalette::Text, Qt::black);
    }
    setPalette(paleta);
}

QSize TMemo_f::minimumSizeHint() const {
    const int ramka = 2 * (frameWidth() + qRound(document()->documentMargin()));
    return {fontMetrics().maxWidth() + ramka, 2 * fontMetrics().lineSpacing() + ramka};
}

void TMemo_f::paintEvent(QPaintEvent* zdarzenie) {
    tEdit_formul::paintEvent(zdarzenie);
    // Only the first line can run into the name, so the rest is cut off at the first '\r'.
    // Painting goes to the viewport, which is where the text area is drawn.
    MalujNazwe(*viewport(), stan_, Tekst().section('\r', 0, 0), Qt::AlignRight);
}

void TMemo_f::focusInEvent(QFocusEvent* zdarzenie) {
    tEdit_formul::focusInEvent(zdarzenie);
    OdswiezWyglad();
}

void TMemo_f::focusOutEvent(QFocusEvent* zdarzenie) {
    tEdit_formul::focusOutEvent(zdarzenie);
    OdswiezWyglad();
}

// ---- Boxes ----

template <class Przycisk>
TPrzelacznik_f<Przycisk>::TPrzelacznik_f(const tOpisKomponentu& opis)
    : Przycisk(opis.Tekst("Caption")), TKontrolkaPola(static_cast<QWidget&>(*this), opis) {
    // Which boxes exclude one another is the field's business.
    this->setAutoExclusive(false);
    // clicked is not sent by setChecked, so Pokaz needs no guard here.
    QObject::connect(this, &Przycisk::clicked, this, [this](bool zaznaczony) { PoPrzelaczeniu(zaznaczony); });
}

template <class Przycisk>
void TPrzelacznik_f<Przycisk>::Pokaz(const tStanPola& stan) {
    pomijany_ = stan.Pomijane;
    this->setChecked(stan.Zaznaczone);
    // A blocked box is disabled, so Tab does not stop at it, whereas a blocked edit is merely
    // read-only and stays enabled.
    this->setEnabled(!stan.Zablokowane);
    OdswiezWyglad();
}

template <class Przycisk>
void TPrzelacznik_f<Przycisk>::OdswiezWyglad() {
    QPalette paleta = QApplication::palette();
    if (this->hasFocus()) {
        paleta.setColor(this->backgroundRole(), kolorFokusu);
        paleta.setColor(QPalette::WindowText, Qt::black);
    }
    // Comes after the focus colours, so a skipped box keeps its grey caption even with the focus.
    if (pomijany_)
        paleta.setColor(QPalette::WindowText, kolorPomijanejKratki);
    this->setPalette(paleta);
    // The ground is filled only with the focus; otherwise the board shows through.
    this->setAutoFillBackground(this->hasFocus());
}

template <class Przycisk>
void TPrzelacznik_f<Przycisk>::focusInEvent(QFocusEvent* zdarzenie) {
    Przycisk::focusInEvent(zdarzenie);
    OdswiezWyglad();
}

template <class Przycisk>
void TPrzelacznik_f<Przycisk>::focusOutEvent(QFocusEvent* zdarzenie) {
    Przycisk::focusOutEvent(zdarzenie);
    OdswiezWyglad();
}

// The template's members are defined in this file, so a further kind of button needs its own line
// here to link.
template class TPrzelacznik_f<TARVCheckBox>;
template class TPrzelacznik_f<TARVRadioButton>;
