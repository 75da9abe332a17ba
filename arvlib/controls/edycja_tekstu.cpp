/*
 * Gives an editor completion, a word picker and the remembering of typed words, all working on
 * GlobalnySlownik. The editor hands in its events: a change is first put to CzyEdycjaDozwolona,
 * then the editor's own handling runs, then Uzupelnij may insert the rest of a word as a
 * selection. Haslo decides which range completion and picker work on, the word at the caret or the
 * whole text. The editor sets zmieniony_ on a change, and DopiszDoSlownika clears it when it
 * offers the words.
 */
#include "arvlib/controls/edycja_tekstu.h"

#include "arvlib/controls/okna.h"
#include "arvlib/controls/przycisk_narozny.h"
#include "arvlib/controls/wejscie.h"
#include "arvlib/core/slownik.h"
#include "arvlib/core/teksty.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>

#include <utility>

std::function<bool(QWidget&, QString&, const QString&)> ProcWyboruSlowa;

namespace {

constexpr char ograniczniki[] = " ,[]\n";

/// House numbers, dates and asterisks are no part of a word.
QString BezLiczb(QString slowo) {
    // Strips both ends only: "Lipowa 12/4" gives "Lipowa", "12/4" gives an empty text, and digits
    // inside a word stay.
    return slowo.remove(QRegularExpression("^[ *,./0-9]+|[ *,./0-9]+$"));
}

} // namespace

void EdycjaTekstu::SetNazwaSlownika(const QString& nazwa) {
    // Has to run before the name changes, so that words typed so far go to the dictionary they
    // were typed for.
    if (nazwa != nazwaSlownika_)
        DopiszDoSlownika();
    nazwaSlownika_ = nazwa;
    SetAutoSlownik(!nazwa.isEmpty());
}

QString EdycjaTekstu::GetNazwaSlownika() const {
    return nazwaSlownika_.isEmpty() && autoSlownik_ ? edytor_.objectName() : nazwaSlownika_;
}

void EdycjaTekstu::SetAutoSlownik(bool wlaczony) {
    autoSlownik_ = wlaczony;
    OdswiezPrzyciskSlownika();
}

bool EdycjaTekstu::PojedynczeSlowa() const {
    // With no dictionary loaded the answer is true, and the pointer is not used.
    return !GlobalnySlownik || GlobalnySlownik->CzyPojedynczeSlowa(GetNazwaSlownika());
}

QString EdycjaTekstu::TekstDoKursora() const {
    const Zakres haslo = Haslo();
    const Zakres zaznaczenie = Zaznaczenie();
    // Stops at the selection, which leaves out a completion not yet accepted: "Warszawa" with
    // "szawa" selected gives "War". For whole texts without a selection the caret does not matter.
    return Fragment({haslo.Od, PojedynczeSlowa() || zaznaczenie.Dlugosc() > 0 ? zaznaczenie.Od : haslo.Do});
}

void EdycjaTekstu::WybierzZeSlownika() {
    if (!CzySlownikWlaczony() || !ProcWyboruSlowa || !CzyEdycjaDozwolona())
        return;
    const Zakres haslo = Haslo();
    QString tekst = TekstDoKursora();
    // Nothing stands before the selection, for example when all is selected, so the whole text is
    // looked up.
    if (tekst.isEmpty() && !PojedynczeSlowa())
        tekst = TekstEdycji();

    // The editor may be destroyed while the picker is open. The pointer is tested before Fragment
    // touches the editor again.
    const QPointer<QWidget> zywy = &edytor_;
    if (!ProcWyboruSlowa(edytor_, tekst, GetNazwaSlownika()) || !zywy || tekst.isEmpty() || tekst == Fragment(haslo))
        return;
    // Selecting the whole range makes Wstaw replace the full word, also when the caret was inside
    // it.
    Zaznacz(haslo);
    Wstaw(tekst);
    GlobalnySlownik->Zapisz();
}

void EdycjaTekstu::DopiszDoSlownika() {
    // The flag is cleared even when no dictionary is active, so the same change is not offered
    // later.
    if (!std::exchange(zmieniony_, false) || !CzySlownikCzynny())
        return;
    const QString tekst = TekstEdycji();
    // Escaping matters: the delimiters contain "[" and "]", which would break the character class.
    const QRegularExpression ogranicznik('[' + QRegularExpression::escape(ograniczniki) + ']');
    for (const QString& slowo : PojedynczeSlowa() ? tekst.split(ogranicznik) : QStringList{tekst})
        GlobalnySlownik->ZapamietajSlowo(GetNazwaSlownika(), BezLiczb(slowo));
}

void EdycjaTekstu::Klawisz(QKeyEvent& klawisz, const std::function<void()>& obsluga) {
    if (CzyKlawiszNaroznika(klawisz) && CzySlownikCzynny()) {
        WybierzZeSlownika();
        return;
    }
    // Only the key that moves one character on accepts a completion; without one it goes on as
    // usual.
    if (klawisz.matches(QKeySequence::MoveToNextChar) && PrzyjmijPodpowiedz())
        return;
    if (CzyZmieniaTekst(klawisz) && !CzyEdycjaDozwolona())
        return;
    obsluga();
    // Only after a character: completing after Backspace would put back what was just deleted.
    if (CzyZnak(klawisz))
        Uzupelnij();
}

void EdycjaTekstu::MetodaWprowadzania(const QInputMethodEvent& zdarzenie, const std::function<void()>& obsluga) {
    const bool wpisuje = !zdarzenie.commitString().isEmpty();
    // A character that is still being composed already replaces the selection.
    if ((wpisuje || !zdarzenie.preeditString().isEmpty()) && !CzyEdycjaDozwolona())
        return;
    obsluga();
    // Text still being composed is not completed, as it is not yet part of the word.
    if (wpisuje)
        Uzupelnij();
}

void EdycjaTekstu::PokazMenu(QPoint punktEkranu) {
    // Qt's own menu would change the text unasked; these commands go the way of their keys.
    const OknoModalne<QMenu> menu(&edytor_);
    const auto dodaj = [&](const QString& napis, Qt::Key klawisz, bool dostepne) {
        QAction* polecenie = menu->addAction(napis, Qt::CTRL | klawisz);
        polecenie->setData(static_cast<int>(klawisz));
        polecenie->setEnabled(dostepne);
    };
    const bool jestZaznaczenie = Zaznaczenie().Dlugosc() > 0;
    dodaj("&Cofnij", Qt::Key_Z, true);
    menu->addSeparator();
    dodaj("Wy&tnij", Qt::Key_X, jestZaznaczenie);
    dodaj("&Kopiuj", Qt::Key_C, jestZaznaczenie);
    dodaj("Wk&lej", Qt::Key_V, true);
    menu->addSeparator();
    dodaj("Zaznacz &wszystko", Qt::Key_A, true);

    if (const QAction* wybrane = menu->exec(punktEkranu)) {
        // The command comes back as a key press with Ctrl, so it passes through Klawisz and its
        // question.
        QKeyEvent skrot(QEvent::KeyPress, wybrane->data().toInt(), Qt::ControlModifier);
        QCoreApplication::sendEvent(&edytor_, &skrot);
    }
}

void EdycjaTekstu::OdswiezPrzyciskSlownika() {
    if (edytor_.hasFocus() && CzySlownikCzynny())
        UtworzPrzyciskSlownika();
    else
        UsunPrzyciskSlownika();
}

void EdycjaTekstu::UtworzPrzyciskSlownika() {
    PrzyciskSlownika(ObszarTekstu(), przyciskSlownikowy_, [this] { WybierzZeSlownika(); });
}

void EdycjaTekstu::UsunPrzyciskSlownika() {
    // Only hidden: this also runs inside the button's own click, when the picker takes the focus.
    if (przyciskSlownikowy_)
        przyciskSlownikowy_->hide();
}

void EdycjaTekstu::ZmianaFokusu(const QFocusEvent& zdarzenie) {
    // Not when the picker opens over half a word.
    if (zdarzenie.lostFocus() && CzyZmianaKontrolki(zdarzenie))
        DopiszDoSlownika();
    OdswiezPrzyciskSlownika();
}

bool EdycjaTekstu::CzySlownikWlaczony() const {
    return autoSlownik_ && GlobalnySlownik && CzyPrzyjmujeSlowa();
}

// Stricter than CzySlownikWlaczony: the button, the corner keys and remembering need a known
// dictionary, while the picker itself can also open without one.
bool EdycjaTekstu::CzySlownikCzynny() const {
    return CzySlownikWlaczony() && GlobalnySlownik->CzyJestSlownik(GetNazwaSlownika());
}

EdycjaTekstu::Zakres EdycjaTekstu::Haslo() const {
    const QString tekst = TekstEdycji();
    if (!PojedynczeSlowa())
        return {0, static_cast<int>(tekst.size())};

    const int kursor = Zaznaczenie().Od;
    // The word that ends at the caret, else the one that begins there; DajSlowo counts from 1.
    for (int pozycja : {kursor, kursor + 1}) {
        const auto dlugosc = static_cast<int>(DajSlowo(tekst, pozycja, QString(ograniczniki)).size());
        if (dlugosc > 0)
            return {pozycja - 1, pozycja - 1 + dlugosc};
    }
    return {kursor, kursor};
}

void EdycjaTekstu::Uzupelnij() {
    if (!CzySlownikWlaczony())
        return;
    const Zakres haslo = Haslo();
    // Completes only with the caret at the very end and nothing selected, never in the middle of a
    // word.
    if (Zaznaczenie() != Zakres{haslo.Do, haslo.Do})
        return;
    const QString reszta = GlobalnySlownik->Podpowiedz(GetNazwaSlownika(), Fragment(haslo)).mid(haslo.Dlugosc());
    if (reszta.isEmpty())
        return;
    // After "War", the suggestion "Warszawa" inserts "szawa" and selects {3, 8}, so the next typed
    // letter replaces it.
    Wstaw(reszta);
    // The end is read back from the editor, because Wstaw may insert less than it was given.
    podpowiedz_ = {haslo.Do, Zaznaczenie().Do};
    Zaznacz(podpowiedz_);
}

bool EdycjaTekstu::PrzyjmijPodpowiedz() {
    // Taken out at once, so a completion can be accepted only once. If the selection has changed
    // since, the key keeps its normal meaning.
    const Zakres reszta = std::exchange(podpowiedz_, {});
    if (reszta.Dlugosc() == 0 || reszta != Zaznaczenie())
        return false;
    Zaznacz({reszta.Do, reszta.Do});
    // At the end of the text a blank follows, ready for the next word; a whole-text entry gets
    // none.
    if (PojedynczeSlowa() && reszta.Do == TekstEdycji().size())
        Wstaw(" ");
    return true;
}
