/*
 * Lets the amount edit take formulas and locks it while its stored value equals the total of the
 * owner's adding dialog. Enter, Tab and loss of focus all lead to SprawdzWzor, which asks
 * OnValidate, evaluates the text and only then stores the value. Typing sets zmiana_, and
 * WartoscZatwierdzona clears it. Each change of the text, by the person or the program, also runs
 * SprawdzSume.
 */
#include "arvlib/controls/edycja_kwoty.h"

#include "arvlib/controls/okna.h"
#include "arvlib/controls/przycisk_narozny.h"
#include "arvlib/controls/wejscie.h"
#include "arvlib/core/obliczanie_wzorow.h"
#include "platform/message_box.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace {

constexpr int bokZablokowanego = 10;
constexpr int krokiMrugania = 6;

} // namespace

Real ObliczWartoscWzoru(const QString& wzor) {
    return ObliczWzor(wzor);
}

TARVCurrEdit::TARVCurrEdit(QWidget* rodzic) : TEdycjaZlotych(rodzic), kolorNormalny_(palette().base().color()) {
    // Wpisywany() alone is not enough: it is false in text mode, and also when the person types
    // the old number again. OnValidate is still to be asked then.
    connect(this, &QLineEdit::textEdited, this, [this] { zmiana_ = true; });
    connect(this, &QLineEdit::textChanged, this, [this] {
        SprawdzSume();
        if (colorZero_)
            OdswiezKolor();
    });
}

void TARVCurrEdit::SetColor(const QColor& kolor) {
    kolorNormalny_ = kolor;
    OdswiezKolor();
}

void TARVCurrEdit::SetColorZero(bool wlaczony) {
    colorZero_ = wlaczony;
    OdswiezKolor();
}

Real TARVCurrEdit::WartoscZatwierdzona() {
    zmiana_ = false;
    return Value();
}

bool TARVCurrEdit::SprawdzWzor() {
    // OnValidate or the message box can take the focus away, which leads back here; the nested
    // call is refused, so no second message opens.
    if (pokazujeBlad_)
        return false;
    if (!zmiana_ && !Wpisywany())
        return true;

    const QScopedValueRollback straz(pokazujeBlad_, true);
    const bool przyjety = !OnValidate || OnValidate();
    const QString blad = przyjety ? BladTekstu() : QString();
    if (przyjety && blad.isEmpty()) {
        // The value has to be read before SetValue rewrites the text: "2*3" is evaluated to 6, and
        // 6 is stored.
        SetValue(WartoscZatwierdzona());
        // textChanged does not cover this: with 3 stored and "5" typed, storing 5 leaves the text
        // as it is, so no signal comes.
        SprawdzSume();
        return true;
    }

    PrzejdzDoKontrolki(*this);
    // A refusal by OnValidate gets no message here, only the focus back.
    if (przyjety) {
        platform::Beep();
        platform::ShowMessage(
            {blad + "\n\nProszę poprawić", platform::MessageKind::Warning, platform::MessageButtons::Cancel});
    }
    return false;
}

bool TARVCurrEdit::SprawdzWszystkie(const QWidget& okno) {
    // Stops at the first edit that fails, so one call brings up at most one message.
    return std::ranges::all_of(okno.findChildren<TARVCurrEdit*>(), &TARVCurrEdit::SprawdzWzor);
}

void TARVCurrEdit::SprawdzSume() {
    // Without both callbacks the read-only state is not touched and stays as the owner set it.
    if (!NumEdit() || !OnSumator || !OnObliczSume)
        return;
    const Real suma = OnObliczSume();
    // Compared in grosze, since a sum carries binary noise.
    setReadOnly(suma != 0 && platform::RoundReal(suma, 2) == platform::RoundReal(WartoscPamietana(), 2));
    if (przyciskSumatora_)
        przyciskSumatora_->UstawBok(isReadOnly() ? bokZablokowanego : tClick::malyBok);
}

// An Enter that fails the check is not passed on, so it cannot press the dialog's default button.
void TARVCurrEdit::keyPressEvent(QKeyEvent* zdarzenie) {
    const bool zSumatorem = NumEdit() && OnSumator;
    if (zSumatorem && CzyKlawiszNaroznika(*zdarzenie)) {
        OtworzSumator();
    } else if (zSumatorem && przyciskSumatora_ && isReadOnly() && CzyZmieniaTekst(*zdarzenie)) {
        przyciskSumatora_->Mrugaj(krokiMrugania);
        platform::Beep();
    } else if (!CzyEnter(*zdarzenie) || SprawdzWzor()) {
        TEdycjaZlotych::keyPressEvent(zdarzenie);
    }
}

void TARVCurrEdit::focusInEvent(QFocusEvent* zdarzenie) {
    TEdycjaZlotych::focusInEvent(zdarzenie);
    if (NumEdit() && OnSumator)
        PokazPrzyciskSumatora();
}

bool TARVCurrEdit::focusNextPrevChild(bool nastepny) {
    // Hiding a focused edit also comes this way, and is no time for a message.
    if (isVisible() && !SprawdzWzor())
        return true;
    return TEdycjaZlotych::focusNextPrevChild(nastepny);
}

Real TARVCurrEdit::Dopasuj(Real wartosc) const {
    wartosc = TEdycjaZlotych::Dopasuj(wartosc);
    // 0,29*100 is a hair below 29 in binary; the text of a number has no such noise.
    constexpr int miejscaBezSzumu = 9;
    // With 28.999999999999996 the rounding gives 29 and the cut keeps 29; without it the result
    // would be 28. The cut goes towards zero: -12.99 gives -12.
    return ObcinanieGroszy ? std::trunc(platform::RoundReal(wartosc, miejscaBezSzumu)) : wartosc;
}

void TARVCurrEdit::Opuszczony() {
    if (przyciskSumatora_)
        przyciskSumatora_->hide();
    // No message can come up in this case, so the value is stored at once, before editingFinished
    // is sent.
    if (!OnValidate && BladTekstu().isEmpty()) {
        SprawdzWzor();
        return;
    }
    // A message box must not open in the middle of a change of focus, nor for a dialog that is going away.
    const auto sprawdz = [this] {
        if (window()->isVisible())
            SprawdzWzor();
    };
    // With the edit as context, Qt drops the queued call if the edit is destroyed first.
    QMetaObject::invokeMethod(this, sprawdz, Qt::QueuedConnection);
}

QString TARVCurrEdit::BladTekstu() const {
    if (!Wpisywany() || text().trimmed().isEmpty())
        return {};
    // Called for its side effect: BladWzoru() then tells about this formula.
    ObliczWartoscWzoru(text());
    return BladWzoru();
}

void TARVCurrEdit::OdswiezKolor() {
    const bool zolty = colorZero_ && (NumEdit() ? Value() == 0 : text().isEmpty());
    constexpr float najciemniejszeJasne = 0.4F;
    // Yellow is never stored in kolorNormalny_, so the normal colour comes back by itself. Its
    // lightness of 0.5 is above the limit, which gives black text.
    const QColor tlo = zolty ? QColor(Qt::yellow) : kolorNormalny_;
    QPalette paleta = palette();
    paleta.setColor(QPalette::Base, tlo);
    // The desktop's text colour may be meant for a dark background.
    paleta.setColor(QPalette::Text, tlo.lightnessF() < najciemniejszeJasne ? Qt::white : Qt::black);
    setPalette(paleta);
}

void TARVCurrEdit::PokazPrzyciskSumatora() {
    QString podpowiedz = "Otwiera sumator kwot [F2]";
    if (OnGetClickHint)
        OnGetClickHint(podpowiedz);
    UtworzPrzyciskTClick(
        *this, przyciskSumatora_, [this] { OtworzSumator(); }, podpowiedz);
    // The button may have just been created and needs the size that fits the locked or open state.
    SprawdzSume();
}

void TARVCurrEdit::OtworzSumator() {
    OnSumator();
    // The total can change in the dialog without any change to this text.
    SprawdzSume();
}
