#pragma once

#include "formdoc/modul/modul_formularza.h"
#include "formwin/edycja/biezace_pole.h"

#include <QHash>
#include <QObject>

#include <functional>

class TCustomFormul;
class TKlawiszeEdycji;
class TPanelEdytora;
class TPanelPola;
class TPanelPrzelacznika;
class TWidokFormularza;
class tEdit_formul;
struct tPrzyciskPola;

enum class tRuch { PoprzedniePole, NastepnePole, NastepnaKratka, PoprzedniaKratka };

/// What becomes of a faulty formula or date.
enum class tPrzyBledzie {
    Pytaj,  ///< "Czy poprawisz ?"
    Zostaw, ///< it stays in the editor, and the commit is refused
    Porzuc, ///< it is not stored
};

/// The name of the dictionary that completes a field; empty for none.
QString SlownikPola(const TCustomFormul& dokument, TNrPola klucz);

/// Editing in place: knows the current field, keeps its editor over it, and commits it before going on.
/// Everything that answers a bool answers false when the person chose to correct what they had typed.
class TEdycjaPol : public QObject {
    Q_OBJECT

public:
    explicit TEdycjaPol(TWidokFormularza& widok);

    TWidokFormularza& Widok() const { return widok_; }

    const tBiezacePole& Pole() const { return pole_; }
    /// The field is edited as one of a stack of sub-fields.
    bool JestPodpolem() const;
    /// Null when no field is being edited on the page shown.
    TPanelPola* WidocznyPanel() const;
    /// Field 0 means the current one.
    tEdit_formul& EdytorPola(TNrPola klucz = {}) const;

    void DodajPrzycisk(const tPrzyciskPola& przycisk);
    /// Null when none has that name.
    const tPrzyciskPola* Przycisk(const QString& nazwa) const;

    /// Stores and recalculates what is typed, leaving the editor and the page where they are.
    bool ZapiszBiezace(tPrzyBledzie przyBledzie = tPrzyBledzie::Pytaj);
    /// Commits, then turns and scrolls to the given field and edits it; field 0 closes the editor.
    bool ZatwierdzPole(TNrPola klucz, int kratka = 0);
    bool ZatwierdzPole(tRuch ruch);
    /// Also takes a text that no page shows, whose editor then stays hidden.
    bool ZatwierdzPolePlanszy(TNrPola klucz, int kratka);
    bool ZatwierdzBiezace() { return ZatwierdzPole(pole_.Klucz, pole_.Kratka); }
    bool ZamknijEdytor(tPrzyBledzie przyBledzie = tPrzyBledzie::Pytaj);
    /// Edits a field of the page shown: after the one whose editor was closed there last, or before it when going
    /// back; else the page's first, or going back its last.
    bool ZacznijNaStronie(bool wstecz = false);
    /// Turns and scrolls back to the current field.
    void PokazPole();
    /// A click also ticks or clears a box.
    void KliknijPole(const tMiejscePola& miejsce);
    void UstawPrzelacznik(bool zaznaczony);

    /// Asks the person where the form is read-only, approved or printed.
    bool CzyEdycjaDozwolona();

    /// Runs a modal dialog about the document. Until it returns the field cannot be left, nor the window closed.
    void WDialogu(const std::function<void()>& dialog);

signals:
    /// The editor was put on a field, or closed.
    void OnUstawPole();
    /// The text in the editor changed, by whomever.
    void ZmianaTekstu();
    /// The editor's panel was moved, shown or hidden.
    void ZmianaPanelu();
    /// The person is about to be asked about the field, and should see its window.
    void PrzedPytaniem();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    TCustomFormul& Dokument() const;
    void PrzygotujEdytor(tEdit_formul& edytor);
    void UstawPole(TNrPola klucz, int kratka, bool takzeSpozaStron = false);
    void WypelnijEdytory(bool nowePole);
    void OdswiezWartosci();
    void OdswiezPozycjeEdytora();
    void IdzZaFokusem();

    TWidokFormularza& widok_;
    TKlawiszeEdycji* klawisze_;
    TPanelEdytora* edytory_;
    TPanelPrzelacznika* przelacznik_;
    tBiezacePole pole_;
    TNrPola zamkniete_; ///< the field whose editor was closed last, where the keyboard takes up again
    QHash<TNrPola, QString> podaneTeksty_; ///< what each editor was given, to tell what the person changed
    bool zajete_ = false;
};
