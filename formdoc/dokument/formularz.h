#pragma once

#include "formdoc/dokument/custom_formul.h"
#include "formdoc/notatki/notatki.h"

/// A taxpayer's document, which every document of the program is. It hands the tax tables to its module,
/// and is listed in the index of its folder.
class TFormularz final : public TCustomFormul {
public:
    TFormularz() = default;

    void Inicjuj(const QString& nazwa, int numer, bool cichy) override;
    void PrzedObliczeniem() override;
    /// Once its base is read: learns what its transfer module wants, and reads the notes that it shares.
    void PoOdczycie();

    /// Read the tables from the program's INI file at once.
    void WczytajStrukPodDoch();
    void WczytajStawkiZUS();

    // A change of any of these has the tables read again before the next calculation.
    int NrPodatnika() const { return nrPodatnika_; }
    void UstawNrPodatnika(int numer);
    int NrKontr() const { return nrKontr_; }
    void UstawNrKontr(int numer);
    void DodajNrPracownika(int numer);

    int IlePracownikow() const { return static_cast<int>(pracownicy_.size()); }
    /// 0 when there is no such employee.
    int NrPracownika(int indeks) const { return pracownicy_.value(indeks); }
    void UsunPracownikow() { pracownicy_.clear(); }
    /// "3,1,3"
    QString SpisPracownikow() const;
    void UstawSpisPracownikow(const QString& spis);

    // Notes (formdoc/notatki/) go by NazwaPola; field 0 is the whole form. All reach their files with the document.
    tNotatka DajNotatke(const QString& nazwa) const { return notatki_.Daj(nazwa); }
    bool MaNotatke(const QString& nazwa) const { return !DajNotatke(nazwa).Tekst.isEmpty(); }
    /// An empty text removes the note.
    void UstawNotatke(const QString& nazwa, const tNotatka& notatka);
    /// Gives the other open documents of this form the shared notes that were changed here.
    void RozeslijNotatkiWspolne() const;
    /// The document's own notes, which its base keeps.
    TSekcjaNotatek& NotatkiDokumentu() { return notatki_[tZakresNotatki::Dokument]; }
    const TSekcjaNotatek& NotatkiDokumentu() const { return notatki_[tZakresNotatki::Dokument]; }
    /// Writes each file of shared notes once for them all. False when some are not on the disk.
    static bool ZapiszNotatkiWspolne(const QList<TFormularz*>& dokumenty);

    QString NazwaProcPoOdczycie;
    QString NazwaProcPoZapisie;
    QString ModulTransferu;
    int TypTransferu = 1;
    bool ZapisTransferu = false; ///< the transfer module wants its name and type saved

private:
    void WczytajNotatkiWspolne();
    void ZbadajModulTransferu();
    void PrzeladujTabele();

    TNotatki notatki_;
    int nrPodatnika_ = 0;
    int nrKontr_ = 0;
    QList<int> pracownicy_;
    bool przeladujSkale_ = false;
    bool przeladujStawki_ = false;
};
