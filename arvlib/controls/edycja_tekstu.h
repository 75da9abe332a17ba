#pragma once

#include <QString>

#include <functional>

class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QPoint;
class QWidget;
class tClick;

/// Answers whether the person may go on.
using TBooleanEvent = std::function<bool()>;

/// The dictionary picker: gets the text to look for and answers whether it has put a chosen word there.
/// Set by the program; in a loadable library it stays empty.
extern std::function<bool(QWidget& edytor, QString& tekst, const QString& nazwaSlownika)> ProcWyboruSlowa;

/// What the line edit and the in-place editor share: asking before a change, completion from a dictionary,
/// the picker with its corner button, and remembering typed words.
class EdycjaTekstu {
public:
    Q_DISABLE_COPY_MOVE(EdycjaTekstu)

    /// A dictionary, an alias or a comma list of them; an empty name switches dictionary support off.
    void SetNazwaSlownika(const QString& nazwa);
    /// Without a name of its own, an editor with dictionary support goes by its object name.
    QString GetNazwaSlownika() const;
    bool AutoSlownik() const { return autoSlownik_; }
    void SetAutoSlownik(bool wlaczony);
    /// Whether the dictionary serves the word at the caret and not the whole text.
    bool PojedynczeSlowa() const;

    /// What has been typed of the word, or text, that is being completed.
    QString TekstDoKursora() const;
    void WybierzZeSlownika();
    /// Offers the words to the dictionary, if the person has changed the text since the last time.
    void DopiszDoSlownika();

protected:
    /// Characters from Od up to, but without, Do.
    struct Zakres {
        int Od = 0;
        int Do = 0;
        int Dlugosc() const { return Do - Od; }
        bool operator==(const Zakres&) const = default;
    };

    explicit EdycjaTekstu(QWidget& edytor) : edytor_(edytor) {}
    virtual ~EdycjaTekstu() = default;

    // The editor's side. A line break counts as one character.
    virtual QString TekstEdycji() const = 0;
    virtual Zakres Zaznaczenie() const = 0;
    virtual void Zaznacz(Zakres zakres) = 0;
    /// Replaces the selection, within the editor's limits.
    virtual void Wstaw(const QString& tekst) = 0;
    virtual bool CzyPrzyjmujeSlowa() const = 0;
    virtual bool CzyEdycjaDozwolona() = 0;
    virtual QWidget& ObszarTekstu() = 0;

    // The editor passes its events through these, with its base class's handling as `obsluga`.
    void Klawisz(QKeyEvent& klawisz, const std::function<void()>& obsluga);
    void MetodaWprowadzania(const QInputMethodEvent& zdarzenie, const std::function<void()>& obsluga);
    void PokazMenu(QPoint punktEkranu);
    /// Gaining and losing alike.
    void ZmianaFokusu(const QFocusEvent& zdarzenie);
    void ZmienionoTekst() { zmieniony_ = true; }
    /// The program has replaced the text, which is not to be remembered.
    void UstawionoTekst() {
        zmieniony_ = false;
        podpowiedz_ = {};
    }

    bool CzySlownikWlaczony() const;

private:
    /// It is on, and the name is a known one.
    bool CzySlownikCzynny() const;
    /// The word at the caret or the whole text.
    Zakres Haslo() const;
    QString Fragment(Zakres zakres) const { return TekstEdycji().mid(zakres.Od, zakres.Dlugosc()); }
    void OdswiezPrzyciskSlownika();
    void UtworzPrzyciskSlownika();
    void UsunPrzyciskSlownika();
    void Uzupelnij();
    bool PrzyjmijPodpowiedz();

    QWidget& edytor_;
    QString nazwaSlownika_;
    bool autoSlownik_ = false;
    bool zmieniony_ = false;
    /// The selected rest of a completed word.
    Zakres podpowiedz_;
    tClick* przyciskSlownikowy_ = nullptr;
};
