#pragma once

#include "formdoc/dokument/custom_formul.h"

enum class tZakresNotatki { Dokument = 0, Podatnik = 1, Wszystkie = 2 };

/// A note on a field, or one piece of a long note.
struct tNotatka {
    QString Klucz; ///< "p12", "p12/0001"
    QString Tekst;
    tZakresNotatki Zakres = tZakresNotatki::Dokument;
};

/// A taxpayer's document, which every document of the program is. It hands the tax tables to its module,
/// and is listed in the index of its folder.
class TFormularz final : public TCustomFormul {
public:
    TFormularz() = default;

    void Inicjuj(const QString& nazwa, int numer, bool cichy) override;
    void PrzedObliczeniem() override;
    QString NazwaSekcji(int numer) const override;
    bool JestPodobny(const TCustomFormul& inny) const override;
    bool UsunZBazy(const QString& sekcja, const QString& katalog, QString* opis = nullptr) override;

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

    QString NazwaProcPoOdczycie;
    QString NazwaProcPoZapisie;
    QString ModulTransferu;
    int TypTransferu = 1;
    bool ZapisTransferu = false; ///< the transfer module wants its name and type saved

    /// Those of the scope Dokument are read and saved with the document.
    QList<tNotatka> Notatki;

private:
    void WczytajDodatki(tBaza& baza) override;
    void PoOdczycie(tBaza& baza) override;
    void ZapiszDodatki(tBaza& baza, const QString& sekcja) override;
    void ZapiszWSpisie(TSpisDokumentow& spis, const QString& opis) override;
    void ZbadajModulTransferu();
    void PrzeladujTabele();

    int nrPodatnika_ = 0;
    int nrKontr_ = 0;
    QList<int> pracownicy_;
    bool przeladujSkale_ = false;
    bool przeladujStawki_ = false;
};
