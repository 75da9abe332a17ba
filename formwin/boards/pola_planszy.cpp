/*
 * Keeps a board's controls and the form window's editor in step, in both directions. Changes in
 * the document or the editor come as signals and are shown through OdswiezKontrolke. Input on the
 * board goes the other way: Przejmij first makes the control's field the current one, committing
 * the previous field, and only then is text or a tick passed to the editor. The current field is
 * kept in TEdycjaPol alone and is compared afresh each time, so there is no second copy to fall
 * out of step.
 */
#include "formwin/boards/pola_planszy.h"

#include "arvlib/controls/okna.h"
#include "arvlib/controls/wejscie.h"
#include "formdoc/dokument/custom_formul.h"
#include "formwin/boards/kolejnosc_kontrolek.h"
#include "formwin/boards/kontrolki_pol.h"
#include "formwin/boards/plansza.h"
#include "formwin/boards/pozycje.h"
#include "formwin/edycja/edycja_pol.h"
#include "formwin/widok/widok_formularza.h"
#include "platform/message_box.h"

#include <QKeyEvent>

#include <algorithm>
#include <utility>

namespace {

/// What a ticked box writes in a field that has no boxes.
constexpr char znakZaznaczenia[] = "x";

// Yes leads to the position itself, No lets the typing replace its text, and Cancel does neither.
platform::Answer ZapytajCzyPoprawic(const TCustomFormul& dokument, TNrPola pozycja) {
    // The default answer, which a space typed too soon gives, keeps the text.
    return platform::ShowMessage(
        {"Poz." + dokument.NazwaPola(pozycja) + " ma już treść:\n" + dokument.DajWartosc(pozycja) +
             "\n\nTekst wpisany w tym polu zastąpi ją w całości.\nCzy zamiast tego poprawisz samą pozycję ?",
         platform::MessageKind::Question, platform::MessageButtons::YesNoCancel});
}

} // namespace

TPolaPlanszy::TPolaPlanszy(Tform_planszeFormul_res& plansza, TEdycjaPol& edycja)
    : QObject(&plansza), plansza_(plansza), edycja_(edycja) {
    for (TKontrolkaPola* kontrolka : plansza.Pola())
        Podlacz(*kontrolka);
    connect(&plansza, &Tform_planszeFormul_res::WybranoStrone, this, &TPolaPlanszy::ZacznijStrone);
    connect(&edycja.Widok(), &TWidokFormularza::ZmianaDanych, this, &TPolaPlanszy::Odswiez);
    connect(&edycja, &TEdycjaPol::OnUstawPole, this, &TPolaPlanszy::PokazBiezace);
    connect(&edycja, &TEdycjaPol::ZmianaTekstu, this, &TPolaPlanszy::PokazWpisywany);
    Odswiez();
}

void TPolaPlanszy::Podlacz(TKontrolkaPola& kontrolka) {
    kontrolka.Kontrolka().installEventFilter(this);
    kontrolka.CzyWolnoPisac = [this, &kontrolka] { return CzyWolnoPisac(kontrolka); };
    kontrolka.PoWpisaniu = [this, &kontrolka](const QString& tekst) {
        // Wpisz writes into whatever field is current, so text from a control that is not current
        // must be dropped here.
        if (JestBiezaca(kontrolka))
            Wpisz(tekst);
    };
    kontrolka.PoPrzelaczeniu = [this, &kontrolka](bool zaznaczony) { Przelacz(kontrolka, zaznaczony); };
}

TCustomFormul* TPolaPlanszy::Dokument() const {
    return edycja_.Widok().Dokument();
}

// The box number counts only while a box is being edited: with box 2 current, the control of box 1
// does not match. Otherwise the field alone decides, and all its controls match.
bool TPolaPlanszy::JestBiezaca(const TKontrolkaPola& kontrolka) const {
    const tBiezacePole& pole = edycja_.Pole();
    return pole.Klucz == kontrolka.Klucz() && (!pole.JestKratka() || pole.Kratka == kontrolka.NrPrz());
}

TKontrolkaPola* TPolaPlanszy::Znajdz(const std::function<bool(const TKontrolkaPola&)>& warunek) const {
    const auto kontrolka = std::ranges::find_if(plansza_.Pola(), [&](const TKontrolkaPola* k) { return warunek(*k); });
    return kontrolka == plansza_.Pola().end() ? nullptr : *kontrolka;
}

TKontrolkaPola* TPolaPlanszy::Biezaca() const {
    return Znajdz([this](const TKontrolkaPola& kontrolka) { return JestBiezaca(kontrolka); });
}

TKontrolkaPola* TPolaPlanszy::ZFokusem() const {
    // The window's own focus widget, unlike the application's, is still known while a menu or a
    // dialog has the keyboard.
    const QWidget* fokus = plansza_.window()->focusWidget();
    return Znajdz([fokus](const TKontrolkaPola& kontrolka) { return &kontrolka.Kontrolka() == fokus; });
}

// ---- From the document to the board ----

void TPolaPlanszy::Odswiez() {
    for (TKontrolkaPola* kontrolka : plansza_.Pola())
        OdswiezKontrolke(*kontrolka);
}

void TPolaPlanszy::OdswiezKontrolke(TKontrolkaPola& kontrolka) const {
    const TCustomFormul* dokument = Dokument();
    if (!dokument)
        return;
    const TNrPola klucz = kontrolka.Klucz();
    // The text being typed is not in the document yet, so for the current field it is taken from
    // the editor. Boxes are read from the document.
    const bool wEdytorze = JestBiezaca(kontrolka) && !edycja_.Pole().JestKratka();
    tStanPola stan{.Tekst = wEdytorze ? edycja_.EdytorPola().Tekst() : dokument->DajWartosc(klucz),
                   .Nazwa = dokument->NazwaPola(klucz),
                   .Slownik = SlownikPola(*dokument, klucz),
                   .Pomijane = PolePomijane(*dokument, klucz),
                   .Zablokowane = dokument->PoleZablokowane(klucz)};
    // A single flag is read only when the control has a box number and the field is of a type with
    // boxes. In other cases any text at all, such as "x", shows as a tick.
    const bool kratka = kontrolka.NrPrz() > 0 && JestPrzelacznikiem(dokument->DajTypPola(klucz.Pole));
    stan.Zaznaczone = kratka ? FlagaPola(stan.Tekst, kontrolka.NrPrz()) : !stan.Tekst.isEmpty();
    kontrolka.Pokaz(stan);
}

void TPolaPlanszy::PokazWpisywany() {
    // Only typing on the page: to the board's own, the editor is a mere echo.
    if (TKontrolkaPola* biezaca = Biezaca(); biezaca && edycja_.EdytorPola().hasFocus())
        OdswiezKontrolke(*biezaca);
}

void TPolaPlanszy::PokazBiezace() {
    Odswiez();
    // Moving to the control raises FocusIn, which queues PrzejmijFokus; that finds the field
    // already current and does nothing, so the two do not chase each other.
    if (TKontrolkaPola* biezaca = Biezaca(); biezaca && biezaca != ZFokusem())
        PrzejdzDoKontrolki(biezaca->Kontrolka());
}

// ---- From the board to the document ----

void TPolaPlanszy::Zacznij() {
    if (Biezaca())
        PokazBiezace();
    else if (const TKontrolkaPola* pierwsza = SasiedniaKontrolka(*Dokument(), plansza_.Pola(), nullptr, false))
        Przejmij(*pierwsza);
}

void TPolaPlanszy::ZacznijStrone(const QWidget* strona) {
    tKontrolki kontrolki = plansza_.Pola();
    std::erase_if(kontrolki, [strona](const TKontrolkaPola* k) { return !strona->isAncestorOf(&k->Kontrolka()); });
    // False sorts before true, so fields that Tab does not pass over come first, and the lowest
    // key wins among them, whatever the stream's order. With key 5 passed over, keys 9 and 7 lead
    // to 7; if all are passed over, the lowest of them is taken.
    const auto pierwsza = std::ranges::min_element(kontrolki, {}, [this](const TKontrolkaPola* k) {
        return std::pair(PolePomijane(*Dokument(), k->Klucz()), k->Klucz());
    });
    if (pierwsza != kontrolki.end())
        PrzejdzDoKontrolki((*pierwsza)->Kontrolka());
}

bool TPolaPlanszy::IdzDo(TNrPola klucz) {
    const TKontrolkaPola* kontrolka = Znajdz([klucz](const TKontrolkaPola& k) { return k.Klucz() == klucz; });
    if (kontrolka)
        Przejmij(*kontrolka);
    // True says only that the field has a control: Przejmij may have been refused and left another
    // field current.
    return kontrolka != nullptr;
}

bool TPolaPlanszy::PrzejmijFokus() {
    const TKontrolkaPola* kontrolka = ZFokusem();
    return !kontrolka || Przejmij(*kontrolka);
}

bool TPolaPlanszy::Przejmij(const TKontrolkaPola& kontrolka) {
    if (!Dokument())
        return false;
    // For the current field there is nothing to commit. When the commit is refused, the keyboard
    // goes back to the field that needs attention.
    if (!JestBiezaca(kontrolka) && !edycja_.ZatwierdzPolePlanszy(kontrolka.Klucz(), kontrolka.NrPrz()))
        PokazBiezace();
    // A position that is worked out from sub-fields hands the keyboard to the first of them.
    return JestBiezaca(kontrolka);
}

bool TPolaPlanszy::CzyWolnoPisac(const TKontrolkaPola& kontrolka) {
    // The order matters: CzyWolnoZlozycOdNowa reads the editor, which holds this control's text
    // only once Przejmij has succeeded.
    return Przejmij(kontrolka) && CzyWolnoZlozycOdNowa(kontrolka) && edycja_.CzyEdycjaDozwolona();
}

bool TPolaPlanszy::CzyWolnoZlozycOdNowa(const TKontrolkaPola& kontrolka) {
    const TCustomFormul& dokument = *Dokument();
    const TNrPola pozycja = PozycjaKontrolki(dokument, plansza_.Pola(), &kontrolka);
    // No question is needed when the control is the position itself, when its editor already has
    // text, or when the position has no content of its own to lose. This is why only the first
    // character asks.
    if (pozycja == kontrolka.Klucz() || !edycja_.EdytorPola().Tekst().isEmpty() ||
        !MaTrescBezSkladowych(dokument, plansza_.Pola(), pozycja))
        return true;

    auto odpowiedz = platform::Answer::Cancel;
    edycja_.WDialogu([&] { odpowiedz = ZapytajCzyPoprawic(dokument, pozycja); });
    // After Yes the answer is still false: the typed character was meant for the sub-field and
    // must not land in the position.
    if (odpowiedz == platform::Answer::Yes)
        IdzDo(pozycja);
    return odpowiedz == platform::Answer::No;
}

void TPolaPlanszy::Wpisz(const QString& tekst) {
    edycja_.EdytorPola().UstawTekst(tekst);
    edycja_.EdytorPola().moveCursor(QTextCursor::End);
}

void TPolaPlanszy::Przelacz(const TKontrolkaPola& kontrolka, bool zaznaczony) {
    if (CzyWolnoPisac(kontrolka)) {
        if (edycja_.Pole().JestKratka())
            edycja_.UstawPrzelacznik(zaznaczony);
        else
            Wpisz(zaznaczony ? znakZaznaczenia : "");
    }
    // Done after a refusal too, because the button has already changed its look and must return to
    // what the document says.
    Odswiez();
}

bool TPolaPlanszy::Zapisz() {
    const bool przyjete = PrzejmijFokus() && edycja_.ZapiszBiezace();
    Odswiez();
    return przyjete;
}

// True swallows the key. After a refused commit this keeps Qt from moving the focus off the faulty
// text; when there is no neighbour the key is left to Qt.
bool TPolaPlanszy::Tabulator(bool wstecz) {
    // Where the move leads may depend on the value, so that goes first.
    if (!Zapisz())
        return true;
    const TKontrolkaPola* sasiednia = SasiedniaKontrolka(*Dokument(), plansza_.Pola(), ZFokusem(), wstecz);
    if (sasiednia)
        Przejmij(*sasiednia);
    return sasiednia != nullptr;
}

bool TPolaPlanszy::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // Not at once: the commit may ask a question, and the click that moved the focus is still on its way.
    if (zdarzenie->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(this, &TPolaPlanszy::PrzejmijFokus, Qt::QueuedConnection);
    if (zdarzenie->type() != QEvent::KeyPress)
        return false;

    const auto& klawisz = static_cast<QKeyEvent&>(*zdarzenie);
    // Shift with Tab may come as Key_Backtab or as Key_Tab with the modifier, and both mean
    // backwards.
    if (klawisz.key() == Qt::Key_Tab || klawisz.key() == Qt::Key_Backtab)
        return Tabulator(klawisz.key() == Qt::Key_Backtab || klawisz.modifiers().testFlag(Qt::ShiftModifier));
    // Enter commits only in a one-line edit; a control of several lines gets the key itself.
    if (CzyEnter(klawisz) && qobject_cast<QLineEdit*>(obiekt)) {
        Zapisz();
        return true;
    }
    return false;
}
