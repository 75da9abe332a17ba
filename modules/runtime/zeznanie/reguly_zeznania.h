#pragma once

#include "modules/runtime/reguly/reguly.h"

enum class tOsoba { Podatnik, Malzonek };

/// Of a pair of fields, in which the spouse's follows the taxpayer's.
constexpr int PoleOsoby(tOsoba osoba, int polePodatnika) {
    return osoba == tOsoba::Podatnik ? polePodatnika : polePodatnika + 1;
}

/// The advice that ends a remark about the spouse in a return that is not joint; what to remove follows.
inline constexpr char zaznaczWspolne[] = "Należy zaznaczyć kwadrat 2 w poz.6 (rozliczenie wspólne) lub usunąć ";

/// The fields between the tax and what is left of it.
struct tOdliczeniaOdPodatku {
    int Podatek = 0;
    int Skladka = 0;    ///< the taxpayer's health insurance; the spouse's is the next field
    int Odliczenia = 0; ///< the taxpayer's from PIT/O; the spouse's is the next field
    int Przychod = 0;
    int PrzychodMalzonka = 0;
    // The two returns word these pieces of their messages differently.
    const char* SumaOdliczen = ""; ///< between "suma odliczeń z poz." and " podatku po odjęciu"
    const char* Spojnik = "";      ///< before " w PIT-O wpisano odliczenia od podatku."
};

/// The rules that PIT-36 and PIT-37 share. Each is the rule of the field that is asked about, and is given the numbers
/// of the fields that it reads.
class tRegulyZeznania : public tReguly {
public:
    using tReguly::tReguly;

protected:
    static constexpr int poleRoku = 5;
    static constexpr int ostatniePoleDanych = 35;
    static constexpr tZakres skladoweMalzonka{401, 403};
    static constexpr tZakres skladoweAdresu{404, 407};

    bool wspolnie() const;
    bool bezSposobu() const;
    /// Spouses and single parents pay twice the tax on half their income.
    bool odPolowy() const;

    // The first page.
    /// Any field up to ostatniePoleDanych but 6.
    void daneIdentyfikacyjne();
    /// Field 6: a return with anything of the spouse's in it is joint, unless the person has said otherwise.
    void sposobOpodatkowania(tNumery kwotyMalzonka, tNumery polaZKratkaMalzonka);
    /// Counts the annexes; when none of them is in the set, `wedlugKwot` says how many the amounts call for.
    void iloscZalacznikow(std::initializer_list<const char*> aliasy, int wedlugKwot);
    bool jestKwota(tNumery pola) const;
    void iloscZgloszenNip();
    /// Which return PIT/D goes with, and the spouse who files it; `ktoDolacza` has the boxes taxpayer and spouse.
    void zeznanieZPitD(int ktoDolacza);
    void malzonekZPitD(int ktoDolacza, tZakres skladowe);
    void skladowaMalzonkaZPitD(int ktoDolacza, int zlozone, tZakres skladowe);

    // Income.
    /// A total of the spouse's; `nazwa` is "przychody", "koszty" or "zaliczki".
    void sumaMalzonka(const QString& nazwa, tNumery pola);
    /// `czynnosc` is "wpisano" or "wypełniono".
    void tylkoWeWspolnym(const QString& czynnosc);
    /// The result; instead of a negative one 0 and the message: this beginning, the shortfall and "zł.".
    void dochodPoOdliczeniach(Real dochod, const QString& poczatekKorekty);
    void odliczeniaOdDochodu(tOsoba osoba, int dochod, int przychod);
    /// The income, or 0 and the message when deductions have made it negative; `poczatek` is followed by
    /// " kwotę odliczeń".
    Real dochodOsoby(tOsoba osoba, int dochod, Real odliczenia, const QString& poczatek);

    // Housing expenses and reliefs.
    void wydatkiZPitD() { KwotaZPitD(59, 56); }
    void ulgiZPitD() { KwotaZPitD(101, 98); }
    void odliczoneWRoku(int doOdliczenia, Real limit);
    void doOdliczeniaPozniej(int doOdliczenia, int odliczone);
    /// The taxpayer's part of `calosc`, by the two incomes; the spouse's part is the next field. A part that the
    /// person typed above the whole leaves the other part 0, and is reported.
    void czescPodatnika(int calosc, Real dochodPodatnika, Real dochodMalzonka);
    void czescMalzonka(int calosc);
    /// What one spouse deducts of `calosc` by the parts in `czescPodatnika` and the next field: a part typed above
    /// the whole takes the whole, and the two never take more than it between them.
    Real czescDoOdliczenia(tOsoba osoba, int calosc, int czescPodatnika) const;

    // Tax.
    void podstawaOpodatkowania(int dochod);
    Real podatekWedlugSkali(Real podstawa) { return Pola().OblPodDoch(rok(poleRoku), podstawa); }
    /// Warns that a positive tax may be wrong while field 6 is empty.
    void ostrzezOSposobie(Real podatek);
    /// To follow podatekWedlugSkali: reports a missing year or scale.
    void sprawdzSkale();
    void skladkaZdrowotna(tOsoba osoba, const tOdliczeniaOdPodatku& pola);
    void odliczeniaOdPodatku(tOsoba osoba, const tOdliczeniaOdPodatku& pola);

    // The last page.
    void adresDoKorespondencji(tZakres skladowe);
    /// A text that a printed position is composed from. It is emptied once the person has gone on to other fields.
    void skladowa(tZakres skladowe);

private:
    void RokPodatkowy();
    void PrzejmijDane();
    bool WpisaneWPitO() const;
    void SprawdzDaneMalzonka();
    void KwotaZPitD(int czescPodatnika, int calosc);
    void CzescWCalosci(int calosc);
    void SprawdzWpisaneOdliczenia(tOsoba osoba, const tOdliczeniaOdPodatku& pola, Real limit);
    QString Zloz(tZakres skladowe) const;
};
