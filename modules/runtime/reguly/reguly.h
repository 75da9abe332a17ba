#pragma once

#include "modules/runtime/reguly/odczyt.h"
#include "modules/runtime/zaleznosci.h"

#include <algorithm>
#include <functional>

/// The program's question about one field.
struct tPytanieOPole {
    tPolaFormul& Pola;
    const tZrodlaKopii& Kopie;
    int Zmienione = 0;
    bool Dokument = false;
    bool CzesciPomocnicze = true;
};

using tProceduraRegul = void(const tPytanieOPole& pytanie);

/// For a form whose field hook has nothing to do.
inline void BezRegul(const tPytanieOPole&) {}

/// The tax year of this edition of the forms: a return's, unless it or its annexes give another.
inline constexpr int rokEdycji = 2000;

constexpr Real nieujemna(Real kwota) {
    return std::max<Real>(kwota, 0);
}

/// By how much the amount is above the limit, else 0. Compare sums only with this or with `rowne`: in binary
/// 0,10 + 0,20 is not quite 0,30.
constexpr Real nadwyzka(Real kwota, Real limit) {
    constexpr Real szum = 1e-7L;
    return kwota - limit > szum ? kwota - limit : 0;
}

constexpr bool rowne(Real jedna, Real druga) {
    return nadwyzka(jedna, druga) == 0 && nadwyzka(druga, jedna) == 0;
}

constexpr bool wsrod(int pole, tNumery pola) {
    return std::ranges::find(pola, pole) != pola.end();
}

/// The field that was typed into. A rule that asks whether it was a particular field depends on that field, and
/// while the rules are surveyed the question is noted as a read of it.
class tZmienione {
public:
    tZmienione(int pole, tZapisOdczytow* zapis) : pole_(pole), zapis_(zapis) {}

    bool operator==(int pole) const {
        if (zapis_)
            zapis_->Odczyt(nullptr, pole);
        return pole_ == pole;
    }
    bool W(tZakres zakres) const {
        for (int pole = zakres.Od; zapis_ && pole <= zakres.Do; ++pole)
            zapis_->Odczyt(nullptr, pole);
        return zakres.Zawiera(pole_);
    }
    /// Not a question about a field; 0 for none.
    int Numer() const { return pole_; }

private:
    int pole_;
    tZapisOdczytow* zapis_;
};

inline bool wsrod(const tZmienione& zmienione, tNumery pola) {
    return std::ranges::any_of(pola, [&](int pole) { return zmienione == pole; });
}

/// The words of a form's rules. An object lives for one question and keeps nothing for the next.
///
/// The program asks about field 0 before every run, and then about each field in the order of calculation. A rule
/// is the same whether its field is being calculated or only checked: in a check, a result is compared with what
/// the field holds.
class tReguly : public tOdczyt {
public:
    explicit tReguly(const tPytanieOPole& pytanie);

protected:
    const int pole;              ///< the one that is asked about
    const tZmienione zmienione;  ///< the one that was typed into; after a change in another form, the first dependant
    const bool dokument;         ///< the document is to be complete, as before printing
    const bool czesciPomocnicze; ///< the person wants auxiliary parts of the form filled in

    // Results. An amount is rounded as its field's description says.
    void wynik(Real kwota) { Pola().SetWynikKwota(tTrybKwoty::ZZerem, kwota); }
    /// Zero leaves the field empty.
    void wynikBezZera(Real kwota) { Pola().SetWynikKwota(tTrybKwoty::BezZera, kwota); }
    void wynikProcent(Real procent) { Pola().SetWynikProcent(tTrybKwoty::ZZerem, procent); }
    void wynikNumer(int numer) { Pola().SetWynikNumer(numer); }
    void wynikTekst(const QString& tekst) { Pola().SetWynikTekst(tekst); }
    void wynikData(QDate data) { Pola().SetWynikData(data); }
    void wynikKratka(int kratka) { Pola().SetWynikTak(tKratki().set(kratka)); }
    /// No result when the field holds this text already.
    void zmienTekst(const QString& nowy);

    // To be said before the result.
    void bezZeraGdy(bool warunek) { Pola().Kontekst.PusteZero |= warunek; }
    /// The result is a proposal: another amount in the field is not reported.
    void bezNiezgodnosci() { Pola().Kontekst.BezNiezgodnosci = true; }

    // The income and the loss in a row that begins with revenue and costs.
    void dochodWiersza() { wynikBezZera(nieujemna(kwota(pole - 2) - kwota(pole - 1))); }
    void strataWiersza() { wynikBezZera(nieujemna(kwota(pole - 2) - kwota(pole - 3))); }

    // Messages, from the mildest, about this field unless another is named.
    void informacja(const QString& tekst, std::optional<int> oPolu = {});
    void uwaga(const QString& tekst, std::optional<int> oPolu = {});
    void ostrzezenie(const QString& tekst, std::optional<int> oPolu = {});
    void blad(const QString& tekst, std::optional<int> oPolu = {});

    /// This field is empty in a document that is to be complete.
    bool brakuje() const { return dokument && !wypelniono(pole); }
    /// The usual remark about a missing entry, if it is missing.
    void wymagane();

    // Pieces of messages.
    QString poz() const { return poz(pole); }
    /// The position as printed, such as "105a".
    QString poz(int numerPola) const { return Pola().NrPolaTx(numerPola); }
    /// With the decimals of this field.
    QString tekstKwoty(Real kwota) const { return Pola().KwotaNaTekst(kwota); }

    /// Has these fields calculated next; about field 0, before the run begins. This is how a rule reaches back.
    /// The typed field keeps what was typed, unless it is named alone: then it is calculated after all the others.
    void przelicz(int pierwsze, int ostatnie) { Pola().DodajDzialanie({pierwsze, ostatnie}); }
    void przelicz(int jedno) { przelicz(jedno, jedno); }
    /// About field 0: a year that the person has emptied is at once taken again from the set, or is the edition's.
    void odnowRok(int poleRoku) {
        if (zmienione == poleRoku && !wypelniono(poleRoku))
            przelicz(poleRoku);
    }
    /// In a form without an order of calculation, spares the program the questions about higher numbers.
    void koniecPol() { Pola().UstawZnacznik(); }

    // The set.
    tInnyFormularz formularz(const QString& alias) const { return {Pola(), Pola().Czlonek(alias)}; }
    bool wlasnyAlias(const QString& alias) const { return Pola().CzyWlasnyAlias(alias); }
    /// The document is being created or read, so its set is not whole yet.
    bool wczytywanie() const { return Pola().StanDokumentu() != tStanyDokumentu(); }
    /// What the form's dependencies name as the sources of this field; often nothing.
    std::span<const tZrodloKopii> zrodlaKopii() const;
    /// In an annex: a field that is a copy takes the text of its source in the return, whichever one is there.
    void przejmijZZeznania(bool kopiaMalzonka = false);
    /// In a return: a field that is a copy takes the text of the last annex that holds another, an empty one too.
    /// Annexes that `pomin` picks by their alias have no say.
    void uzgodnijZZalacznikami(const std::function<bool(const QString&)>& pomin = {});

private:
    void Komunikat(tRodzajKomunikatu rodzaj, const QString& tekst, std::optional<int> oPolu);

    const tZrodlaKopii& kopie_;
};
