/*
 * Calculates the PIT/O annex one field per call: personal data, deductions from income and
 * deductions from tax. Donations are limited by a per cent of the income read from the
 * accompanying return, while deductions from tax are 19% of an expense, mostly up to a fixed
 * amount. The link between expense and deduction works both ways: a typed deduction first yields
 * its expense, from which the deduction is then calculated again. Totals 27, 28, 46 and 47 gather
 * the results, and the last of them also checks whether the spouse's deductions belong here.
 */
#include "modules/pito/obliczenia.h"

#include "modules/runtime/aliasy.h"
#include "modules/runtime/ulgi/reguly_ulg.h"

namespace {

// Donations, in per cent of the income.
constexpr int procentDarowizn = 15;
constexpr int procentDarowiznCharytatywnych = 10;

// Deductions from tax: the per cent of an expense, and the most that can be deducted.
constexpr int procentWydatku = 19;
constexpr Real limitPomocyNaukowych = 381.90L;
// This is the amount for one child; the rules multiply it by the number in field 37, and both
// spouses draw on the product.
constexpr Real limitNaDziecko = 982.08L;
constexpr Real limitSwiadczenZdrowotnych = 327.36L;
constexpr Real limitDoksztalcania = 381.90L;
constexpr Real limitSzkolWyzszych = 670;

/// None when the deduction is not limited.
using tLimit = std::optional<Real>;

/// One of the spouses, with the income that limits the donations.
struct tDarczynca {
    QString Czyje;
    QString Zl; ///< after an amount in the message about one kind of donations
    Real Dochod = 0;
    QString OpisDochodu;

    /// Without an income there is nothing to take the per cent of.
    Real Ogranicz(Real kwota, int procent) const {
        // With an income of 10000 and 15 per cent, a donation of 2000 becomes 1500, and one of
        // 1200 stays as it is.
        return Dochod > 0 ? std::min(kwota, Dochod * procent / 100) : kwota;
    }
};

class tRegulyPitO : public tRegulyUlg {
public:
    using tRegulyUlg::tRegulyUlg;

    void Oblicz() {
        if (pole == 0)
            return SiegnijWstecz();
        // Full expenses are handled before the rest, since they are derived from a deduction and
        // not the other way round.
        if (JestPelnymWydatkiem(pole))
            return WydatekZOdliczenia();
        // The three groups handle separate fields, so at most one of them acts in a call, and a
        // field listed in none keeps its content.
        Dane();
        OdliczeniaOdDochodu();
        OdliczeniaOdPodatku();
    }

private:
    /// A typed deduction gives the expense, and is then held to its limit like any other.
    void SiegnijWstecz() {
        odnowRok(poleRoku);
        if (JestPelnymWydatkiem(PelnyWydatek(zmienione.Numer()))) {
            // The expense must come first. A typed 950 in position 42 gives an expense of 5000,
            // which gives 950 again, now cut to 381.90. In the opposite order the deduction would
            // be worked out from the old expense and the typed amount lost.
            przelicz(PelnyWydatek(zmienione.Numer()));
            przelicz(zmienione.Numer());
        }
    }

    // clang-format off
    void Dane() {
        switch (pole) {
        case 1: case 4: case 5: case 6: return DanePodatnika();
        case 2: case 7: case 8: case 9: return DaneMalzonka();
        case poleRoku: return Rok();
        }
    }

    void OdliczeniaOdDochodu() {
        switch (pole) {
        case 101: return SprawdzDarowizny(Podatnik(), procentDarowizn);
        case 102: return SprawdzDarowizny(Podatnik(), procentDarowiznCharytatywnych);
        case 10: return Darowizny(Podatnik(), 101, 102, 103);
        case 104: return SprawdzDarowizny(Malzonek(), procentDarowizn);
        case 105: return SprawdzDarowizny(Malzonek(), procentDarowiznCharytatywnych);
        case 11: return Darowizny(Malzonek(), 104, 105, 106);
        case 24: return RodzajInnychOdliczen();
        case 27: return wynik(suma({10, 12, 14, 16, 18, 20, 22, 25}));
        case 28: return wynik(suma({11, 13, 15, 17, 19, 21, 23, 26}));
        }
    }

    void OdliczeniaOdPodatku() {
        switch (pole) {
        case 33: case 34: return Odliczenie(Wydatek(), std::nullopt);
        case 35: case 36: return PomoceNaukowe();
        case 37: return LiczbaDzieci();
        // The number of children has to be settled before 38 and 39, as it sets their limit: two
        // children give 1964.16, and an empty field gives a limit of 0.
        case 38: return Odliczenie(Wydatek(), limitNaDziecko * numer(37));
        case 39: return ResztaLimitu(Wydatek(), limitNaDziecko * numer(37), "podatnika");
        case 40: case 41: return Odliczenie(Wydatek(), limitSwiadczenZdrowotnych);
        case 42: case 43: return Odliczenie(Wydatek(), limitDoksztalcania);
        // Fields 184 and 185 are only checked here; they add to the expense of positions 44 and
        // 45.
        case 184: return StudentAlboRodzic(44);
        case 44: return SzkolyWyzszePodatnika(suma({144, 184}));
        case 185: return StudentAlboRodzic(45);
        case 45: return SzkolyWyzszeMalzonka(suma({145, 185}));
        case 46: return wynik(suma({29, 31, 33, 35, 38, 40, 42, 44}));
        // The total is set before the check, because the check reads field 47.
        case 47: wynik(suma({30, 32, 34, 36, 39, 41, 43, 45})); SprawdzOdliczeniaMalzonka(); return koniecPol();
        }
    }
    // clang-format on

    bool ZMalzonkiem() const { return wspolnie() || bezSposobu(); }

    void DanePodatnika() {
        przejmijZZeznania();
        if (brakuje())
            uwaga("Nie wypełniono danych podatnika poz." + poz() + " .");
    }

    void DaneMalzonka() {
        if (ZMalzonkiem())
            przejmijZZeznania();
        // When the spouses do not file together, missing data matters only if the annex still
        // holds deductions of the spouse.
        if (brakuje() && (ZMalzonkiem() || suma({28, 47}) != 0))
            uwaga("Nie wypełniono danych małżonka w poz." + poz() + " .");
    }

    void Rok() {
        przejmijZZeznania();
        if (dokument && rok(pole) == 0)
            uwaga("Brak roku w poz." + poz() + ".");
    }

    // Finds the income in the return that the annex accompanies. With none of the three returns
    // the result has an income of 0, which Ogranicz() treats as no limit.
    tDarczynca Podatnik() const {
        const auto podatnik = [](Real dochod, const char* opis) { return tDarczynca{"podatnika", "zł", dochod, opis}; };
        if (przy(alias::pit37))
            return podatnik(formularz(alias::pit37).kwota(69),
                            "dochodu podatnika wykazanego w poz.69 zeznania PIT-37.");
        if (przy(alias::pit36)) {
            return podatnik(DochodZPit36({90, 134}, 138), "sumy dochodów podatnika z pozycji 90 i 134 zeznania PIT-36 "
                                                          "pomniejszonej o doch.zwolniony z poz.138 .");
        }
        if (przyPit28())
            return podatnik(formularz(alias::pit28).kwota(36), "przychodu podatnika z pozycji 36 zeznania PIT-28.");
        return {};
    }

    // There is no case for PIT-28, so beside that return the spouse's donations are not limited by
    // income.
    tDarczynca Malzonek() const {
        const auto malzonek = [](Real dochod, const char* opis) { return tDarczynca{"małżonka", " zł", dochod, opis}; };
        if (przy(alias::pit37))
            return malzonek(formularz(alias::pit37).kwota(96), "dochodu małżonka wykazanego w poz.96 zeznania PIT-37.");
        if (przy(alias::pit36)) {
            return malzonek(DochodZPit36({132, 135}, 139), "sumy dochodów małżonka z pozycji 132 i 135 zeznania PIT-36 "
                                                           "pomniejszonej o doch.zwolniony z poz.139 .");
        }
        return {};
    }

    Real DochodZPit36(tNumery dochody, int zwolniony) const {
        const tInnyFormularz pit36 = formularz(alias::pit36);
        // With 30000 and 5000 of income and 2000 exempt, the base for the donations is 33000.
        return nadwyzka(pit36.suma(dochody), pit36.kwota(zwolniony));
    }

    /// The donations up to that per cent of the income. `co` and `zl` are pieces of the message.
    Real DoProcentu(const tDarczynca& osoba, Real darowizny, int procent, const QString& co, const QString& zl) {
        const Real ograniczone = osoba.Ogranicz(darowizny, procent);
        // The message appears only when something was cut off, but the limited amount is returned
        // in both cases.
        if (nadwyzka(darowizny, ograniczone)) {
            informacja("Skorygowane: " + co + ' ' + osoba.Czyje + " z poz." + poz() + " przekroczyła " +
                       tekstKwoty(ograniczone) + zl + " czyli " + QString::number(procent) + "% " + osoba.OpisDochodu);
        }
        return ograniczone;
    }

    /// The sub-field keeps what was given; only the position is limited.
    void SprawdzDarowizny(const tDarczynca& osoba, int procent) {
        DoProcentu(osoba, kwota(pole), procent, "Kwota darowizn", osoba.Zl);
    }

    void Darowizny(const tDarczynca& osoba, int naukowe, int charytatywne, int bezLimitu) {
        // Each kind is first held to its own per cent, and then their sum to 15. With an income of
        // 10000, donations of 1200 and 1300 count as 1200 and 1000, and the sum of 2200 is cut to
        // 1500. Donations from the unlimited field are added after that, so 500 there makes 2000.
        const Real limitowane = osoba.Ogranicz(kwota(naukowe), procentDarowizn) +
                                osoba.Ogranicz(kwota(charytatywne), procentDarowiznCharytatywnych);
        wynikBezZera(DoProcentu(osoba, limitowane, procentDarowizn, "SUMA darowizn limitowanych", "zł") +
                     kwota(bezLimitu));
    }

    void RodzajInnychOdliczen() {
        // Field 24 names the kind of the other deductions, so it is needed only when 25 or 26
        // holds an amount.
        if (!wypelniono(pole) && suma({25, 26}) != 0)
            uwaga("Nie wypełniono poz." + poz() + " .");
    }

    Real Wydatek() const { return kwota(PelnyWydatek(pole)); }

    void WydatekZOdliczenia() {
        // Only the expense behind the deduction just changed is derived; other expenses keep what
        // they hold.
        if (pole != PelnyWydatek(zmienione.Numer()))
            return;
        // By the time of the check, the deduction may have been cut to its limit.
        bezNiezgodnosci();
        // The inverse of the step in Odliczenie(): a deduction of 38 means an expense of 200.
        wynikBezZera(kwota(zmienione.Numer()) * 100 / procentWydatku);
    }

    /// Reports a year whose limits are not known.
    bool ZnaneLimity() {
        const int rokPodatkowy = rok(poleRoku);
        // A missing year is reported at the year field itself, whereas a year without limits is
        // reported with field number 0.
        if (rokPodatkowy == 0)
            ostrzezenie("Brak roku w poz.3 !", poleRoku);
        else if (rokPodatkowy != rokLimitow)
            ostrzezenie("Dla " + QString::number(rokPodatkowy) + "r. formularz nie ma zdefiniowanych limitów !", 0);
        return rokPodatkowy == rokLimitow;
    }

    void ZglosKorekte(Real limit, const QString& zakonczenie = ".") {
        informacja("Skorygowano kwotę odliczeń z poz." + poz() + " do wysokości limitu " + tekstKwoty(limit) + "zł " +
                   zakonczenie);
    }

    void Odliczenie(Real wydatek, tLimit limit) {
        const Real odliczenie = wydatek * procentWydatku / 100;
        // ZnaneLimity() stands first so that the year is reported even for a deduction without a
        // limit. The test of `limit` must precede its use, as reading an empty optional is
        // undefined. For an unknown year the deduction stays at the full 19%.
        if (!ZnaneLimity() || !limit || !nadwyzka(odliczenie, *limit))
            return wynikBezZera(odliczenie);
        ZglosKorekte(*limit);
        wynikBezZera(*limit);
    }

    /// The spouse's deduction under a limit for the two, of which the taxpayer's, one position back, is taken first.
    void ResztaLimitu(Real wydatek, Real limit, const QString& czyje) {
        Real odliczenie = wydatek * procentWydatku / 100;
        if (!ZnaneLimity())
            return wynikBezZera(odliczenie);

        const int podatnika = pole - 1;
        // With a limit of 982.08 and 600 taken by the taxpayer, 382.08 is left. An expense of 3000
        // would give the spouse 570, so the deduction is cut to 382.08.
        if (const Real reszta = limit - kwota(podatnika); nadwyzka(odliczenie, reszta)) {
            const QString pomniejszonego = "pomniejszonego o kwotę odliczeń " + czyje + " z poz." + poz(podatnika);
            ZglosKorekte(limit, kwota(podatnika) == 0 ? "." : pomniejszonego + '.');
            // The rest is negative when the taxpayer's position alone is above the limit; the
            // spouse then gets 0.
            odliczenie = nieujemna(reszta);
        }
        wynikBezZera(odliczenie);
        // After the cut above, the sum can still be too high only because of the taxpayer's
        // position, so the excess is reported rather than corrected.
        if (const Real ponad = nadwyzka(suma({podatnika, pole}), limit)) {
            ostrzezenie("Suma kwot z poz. " + poz(podatnika) + " i " + poz() + " przekracza limit " +
                        tekstKwoty(limit) + "zł o " + tekstKwoty(ponad) + "zł .");
        }
    }

    void PomoceNaukowe() {
        if (przyPit28() && Wydatek() != 0)
            ostrzezenie("Pozycji " + poz() + " nie powinni wypełniać składający PIT-28.");
        // Under PIT-28 the limit is 0, which is not the same as no limit: in a year with known
        // limits the deduction is cut to 0.
        Odliczenie(Wydatek(), przyPit28() ? 0 : limitPomocyNaukowych);
    }

    void LiczbaDzieci() {
        if (suma({138, 139}) != 0 && numer(pole) == 0)
            uwaga("Brak wpisanej liczby dzieci w poz." + poz() + " .");
    }

    void StudentAlboRodzic(int pozycja) {
        // The same person may enter the expense as a student or as a parent, and the warning comes
        // when both fields are filled. Neither amount is changed.
        if (kwota(PelnyWydatek(pozycja)) != 0 && kwota(pole) != 0) {
            ostrzezenie("W poz. " + poz(pozycja) + "a i " + poz(pozycja) +
                        "b nie można jednocześnie odliczać kwot jako \"student\" i \"rodzic\".");
        }
    }

    void SzkolyWyzszePodatnika(Real wydatek) {
        // Without an expense the result is set directly, so no warning about the year comes from
        // here.
        if (wydatek <= 0)
            return wynikBezZera(0);
        Odliczenie(wydatek, limitSzkolWyzszych);
    }

    /// The limit is a student's own; only two parents paying for their student share one.
    void SzkolyWyzszeMalzonka(Real wydatek) {
        if (wydatek <= 0)
            return wynikBezZera(0);
        // Both parent fields must be filled for the limit to be shared. If position 44 then took
        // 400 of the 670, a spouse's expense of 2000 gives 270 instead of 380.
        if (kwota(184) != 0 && kwota(185) != 0)
            return ResztaLimitu(wydatek, limitSzkolWyzszych, "podatnika (rodzica,opiekuna)");
        Odliczenie(wydatek, limitSzkolWyzszych);
    }

    void SprawdzOdliczeniaMalzonka() {
        if (suma({28, 47}) <= 0)
            return;
        // The warning is attached to the total that holds something: 47 if it is not 0, otherwise
        // 28.
        const int wypelnione = kwota(47) == 0 ? 28 : 47;
        if (przyPit28()) {
            ostrzezenie("Nie należy wpisywać odliczeń małżonka jeśli jest wypełniany PIT-28 !Osobny PIT/O należy "
                        "dołączyć do osobnego zeznania małżonka PIT-28, 36 lub 37 !",
                        wypelnione);
        } else if (przyPit36Lub37() && !ZMalzonkiem()) {
            ostrzezenie("Nie należy wpisywać odliczeń małżonka jeśli w zeznaniu PIT-36 lub PIT-37 w poz.6 nie "
                        "zaznaczono kwadratu \"2.wspólnie z małżonkiem\". Jeśli małżonek składa osobne zeznanie należy "
                        "wypełnić osobny PIT/O i dołączyć do zeznania małżonka.",
                        wypelnione);
        }
    }
};

} // namespace

// The rules object lives for one call, so nothing is kept in it between fields; what one field
// needs from another is read from the form.
void ObliczPitO(const tPytanieOPole& pytanie) {
    tRegulyPitO(pytanie).Oblicz();
}
