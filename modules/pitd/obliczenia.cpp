/*
 * Calculates and checks the fields of PIT/D, answering for one field at a time. ObliczPitD passes
 * the question to the form's own rules and then to two splits, one for the deduction from income
 * and one for the deduction from tax. Income runs from 27 to the total in 54, tax from 61 to the
 * total in 96, and later fields read earlier ones, so sources must be calculated first. Fields 151
 * to 157 carry state from one run to the next.
 */
#include "modules/pitd/obliczenia.h"

#include "modules/pitd/podzial.h"

namespace {

// Deductions from income.
constexpr Real limitNaMieszkanie = 154000;
// Checked against field 37 alone. The limit for the current year's spending starts from
// limitNaMieszkanie.
constexpr Real limitNaMieszkanie1999 = 133000;
constexpr tZakres lataUbiegle{1992, 1999};

// Deductions from tax.
constexpr Real stawkaUlgi = 0.19L;
constexpr Real stawkaUlgiZaOszczednosci = 0.3L;
constexpr Real metryGruntu = 350;
// Equals 19% of the 154 000 in limitNaMieszkanie. Field 66 depends on this: the full 154 000
// deducted from income in 41 leaves exactly 0 here. A change to one of the three constants calls
// for the others to be checked.
constexpr Real limitUlgi = 29260;
// Reached at payments of 30 800, of which 30% is 9 240.
constexpr Real limitUlgiZaOszczednosci = 9240;
constexpr Real stawkaOdZwolnionegoPrzychodu = 0.1L;
constexpr Real stawkaOdZwolnionegoDochodu = 0.2L;

// Renovations: the least expense that counts, and the limits.
constexpr Real progRemontu = 462;
// The three limits are 770 apart, and that is the step added for gas work.
constexpr Real limitRemontuLokalu = 3850;
constexpr Real limitRemontuBudynku = 4620;
constexpr Real limitRemontuBudynkuZGazem = 5390;

constexpr Real calyUdzial = 100;

// The boxes of field 27.
constexpr int jednaInwestycja = 1;
constexpr int kilkaInwestycji = 2;

constexpr tZakres danePodatnika{3, 14};
// Has the same layout as the taxpayer's range, 12 numbers further on.
constexpr tZakres daneMalzonka{15, 26};
/// Filled in when the return was joint at the end of the last run.
constexpr int pamiecWspolnego = 157;

// The total in 54 divides into 55 and 56. Part 55 is shared between the spouses in 57 and 58, part
// 56 in 59 and 60.
constexpr tPodzial odDochodu{.Calosc = 54,
                             .Pamiec = 151,
                             .Ryczalt = {.Kwota = 55, .Podatnika = 57, .Pamiec = 152},
                             .Ogolne = {.Kwota = 56, .Podatnika = 59, .Pamiec = 153},
                             .ZaDuzoZeznan = "Nie można składać jednocześnie dwóch PIT-36 lub/i 37 i deklaracji 28."};

// Same layout as the split above: 96 into 97 and 98, then 99 with 100 and 101 with 102. The memory
// fields of both splits and 157 together fill polaPamieci.
constexpr tPodzial odPodatku{.Calosc = 96,
                             .Pamiec = 154,
                             .Ryczalt = {.Kwota = 97, .Podatnika = 99, .Pamiec = 155},
                             .Ogolne = {.Kwota = 98, .Podatnika = 101, .Pamiec = 156},
                             .ZaDuzoZeznan = "Nie można składać jednocześnie PIT-36 lub/i 37 i deklaracji PIT-28.",
                             .PusteUdzialy = true};

class tRegulyPitD : public tRegulyUlg {
public:
    using tRegulyUlg::tRegulyUlg;

    // Personal data returns early. For the rest the three groups are tried in turn, and as no
    // number has a case in more than one of them, at most one acts. A field without a case, such
    // as 39, passes through unchanged.
    void Oblicz() {
        if (pole == 0)
            return SiegnijWstecz();
        // The text serves as a flag: wypelniono reads it back as yes or no.
        if (pole == pamiecWspolnego)
            return zmienTekst(wspolnie() ? "1" : "");
        if (pole == 1 || danePodatnika.Zawiera(pole))
            return DanePodatnika();
        if (pole == 2 || daneMalzonka.Zawiera(pole))
            return DaneMalzonka();
        BudynekNaWynajem();
        OdliczeniaOdDochodu();
        OdliczeniaOdPodatku();
    }

private:
    void SiegnijWstecz() {
        // The warnings on 27 to 30 depend on amounts entered further down the form, so a change
        // there has to ask for the earlier fields again.
        if (wsrod(zmienione, {32, 33, 34}))
            przelicz(27, 30);
        // Refreshes the flag when the way of settling has changed since it was stored; otherwise
        // DaneMalzonka would judge by an outdated state.
        if (wspolnie() != wypelniono(pamiecWspolnego))
            przelicz(pamiecWspolnego);
    }

    // clang-format off
    void BudynekNaWynajem() {
        switch (pole) {
        case 27: return LiczbaInwestycji();
        case 28: return RokRozpoczecia();
        case 29: return LiczbaMieszkan();
        case 30: return UdzialWeWspolwlasnosci();
        case 31: return LimitBudynku();
        case 33: return WydatkiNaBudynek();
        case 34: return BudynekBezWydatkow();
        case 35: return wynikBezZera(suma({32, 33, 34}));
        }
    }

    void OdliczeniaOdDochodu() {
        switch (pole) {
        case 36: return RokPierwszegoOdliczenia();
        case 37: return WydatkiLatUbieglych();
        case 38: return CzescWydatkowLatUbieglych();
        case 41: return WydatkiRoku();
        case 42: return wynikBezZera(suma({37, 41}));
        case 43: return wynikBezZera(suma({35, 42}));
        case 50: return wynikBezZera(sumaOdDo(46, 49));
        case 51: return wynikBezZera(nieujemna(kwota(43) - suma({44, 45}) + kwota(50)));
        // The floor is applied after 53 is added, so an excess in 52 uses up part of 53. With 10
        // 000 in 51, 12 000 in 52 and 3 000 in 53 the result is 1 000.
        case 54: return wynikBezZera(nieujemna(kwota(51) - kwota(52) + kwota(53)));
        }
    }

    /// What earlier years used above a limit leaves no limit for this year, and takes nothing from another one.
    void OdliczeniaOdPodatku() {
        switch (pole) {
        case 61: return CenaGruntu();
        // A price of 100 gives 100 * 350 * 19%, that is 6 650.
        case 150: return wynikBezZera(kwota(61) * metryGruntu * stawkaUlgi);
        case 63: return wynikBezZera(nieujemna(kwota(150) - kwota(62)));
        case 65: return wynikBezZera(std::min(kwota(64) * stawkaUlgi, kwota(63)));
        // Spending already deducted from income reduces the limit at the relief rate: 100 000 in
        // 41 takes off 19 000 and leaves 10 260.
        case 66: bezNiezgodnosci(); return wynikBezZera(nieujemna(limitUlgi - kwota(41) * stawkaUlgi));
        case 68: return wynikBezZera(nieujemna(kwota(66) - kwota(67)));
        case 70: return wynikBezZera(std::min(suma({69, 71}) * stawkaUlgi, kwota(68)));
        // Payments of 40 000 would give 12 000, which is cut to 9 240 and then to what 68 allows.
        // Fields 70 and 73 are each held to 68 separately; their sum is limited later, in 77 and
        // 79.
        case 73: return wynikBezZera(std::min({kwota(72) * stawkaUlgiZaOszczednosci, kwota(68), limitUlgiZaOszczednosci}));
        case 74: return wynikBezZera(suma({62, 67}));
        case 75: return wynikBezZera(suma({63, 68}));
        case 76: return wynikBezZera(suma({64, 69, 71, 72}));
        case 77: return DoLimitu(suma({65, 70, 73}), 75, "Suma w poz.77 została pomniejszona do wielkości sumy limitów z poz.75.");
        case 78: return wynikBezZera(suma({62, 65}));
        case 79: return WykorzystanyLimit();
        case 81: return wynikBezZera(suma({64, 69, 71}));
        case 83: return wynikBezZera(kwota(82) * stawkaOdZwolnionegoPrzychodu);
        case 85: return wynikBezZera(kwota(84) * stawkaOdZwolnionegoDochodu);
        // The form asks for a written 0 here, and the field is set through wynik, not through
        // wynikBezZera like its neighbours.
        case 86: return wynik(nieujemna(kwota(77) - suma({83, 85})));
        case 89: return InstalacjaGazowa();
        case 90: return wynikBezZera(LimitRemontu());
        case 92: return UlgaRemontowa();
        case 94: return wynikBezZera(nieujemna(suma({86, 92}) - kwota(93)));
        case 96: return wynikBezZera(suma({94, 95}));
        }
    }
    // clang-format on

    /// Not every address has a flat number or a post office of another name.
    bool BrakujeDanych() const { return brakuje() && !wsrod(pole, {11, 14, 23, 26}); }

    void DanePodatnika() {
        // Copying comes before the check, so a value that the return supplies is not reported as
        // missing.
        przejmijZZeznania();
        if (BrakujeDanych())
            uwaga("Nie wypełniono danych podatnika w poz." + poz() + " .");
    }

    // One source with the field filled in is enough; with no sources the answer is no.
    bool JestWZeznaniu() const {
        return std::ranges::any_of(
            zrodlaKopii(), [&](const tZrodloKopii& zrodlo) { return formularz(zrodlo.Alias).wypelniono(zrodlo.Pole); });
    }

    /// A return that has only just become joint is yet to take what was typed here, so its empty fields erase nothing.
    void DaneMalzonka() {
        // On a return that is not joint nothing is copied and typed data stays. Once the flag in
        // 157 is set, empty fields of the return are copied as well.
        if (wspolnie() && (wypelniono(pamiecWspolnego) || JestWZeznaniu()))
            przejmijZZeznania();
        if (BrakujeDanych() && DotyczyMalzonka())
            uwaga("Nie wypełniono danych małżonka poz." + poz() + " .");
    }

    bool DotyczyMalzonka() const {
        // 58, 60, 100 and 102 are the spouse's shares in the two splits. With PIT-36 or PIT-37
        // attached, a joint return or a share in 60 or 102 is enough; otherwise the PIT-28 shares
        // in 58 and 100 count too.
        return przyPit36Lub37() ? wspolnie() || suma({60, 102}) != 0 : suma({58, 60, 100, 102}) != 0;
    }

    // Field 34 is left out, because it is meant for a year without spending, when 27 to 33 stay
    // empty.
    bool JestBudowa() const { return suma({32, 33}) != 0; }
    bool PodanoLiczbeInwestycji() const { return zaznaczono(27, {jednaInwestycja, kilkaInwestycji}); }

    void LiczbaInwestycji() {
        if (JestBudowa() && !PodanoLiczbeInwestycji())
            ostrzezenie("Nie zaznaczono kwadratu w poz." + poz() + ".");
    }

    void RokRozpoczecia() {
        if (JestBudowa() && rok(pole) == 0)
            uwaga("W poz." + poz() + " brak roku rozpoczęcia inwestycji.");
    }

    void LiczbaMieszkan() {
        if (JestBudowa() && numer(pole) == 0)
            ostrzezenie("W poz." + poz() + " brak liczby mieszkań.");
    }

    void UdzialWeWspolwlasnosci() {
        if (JestBudowa() && kwota(pole) == 0)
            ostrzezenie("W poz." + poz() + " brak procentu udziału.");
        // This is a warning alone; LimitBudynku counts a larger share as 100.
        if (kwota(pole) > calyUdzial)
            ostrzezenie("Procent w poz." + poz() + " jest większy od 100 !");
    }

    /// The limit of several investments is the person's to work out.
    void LimitBudynku() {
        // Four flats at a 50% share give 4 * 154 000 * 50 / 100, that is 308 000.
        if (zaznaczono(27, jednaInwestycja))
            return wynik(numer(29) * limitNaMieszkanie * std::min(kwota(30), calyUdzial) / calyUdzial);
        // Clears a limit calculated for a single investment when the choice in 27 changes. On
        // other changes a typed limit is kept.
        if (zmienione == 27)
            wynik(0);
        if (dokument && kwota(pole) == 0 && zaznaczono(27, kilkaInwestycji))
            ostrzezenie("Nie wpisano limitu w poz." + poz() + " .");
    }

    void WydatkiNaBudynek() {
        if (kwota(pole) != 0 && lataUbiegle.Zawiera(rok(28)) && kwota(32) == 0)
            ostrzezenie("Nie wpisano kwoty wydatków w poz." + poz(32) + " .", 32);
        // Warns but does not correct the amount. With a limit of 308 000, 200 000 in 32 and 120
        // 000 in 33, the excess reported is 12 000.
        if (const Real ponad = nadwyzka(kwota(pole), kwota(31) - kwota(32))) {
            ostrzezenie("Kwota wydatków z poz." + poz() +
                        " przekracza limit z poz.31 pomniejszony o wydatki z poz.32 o " + tekstKwoty(ponad) + "zł.");
        }
    }

    void BudynekBezWydatkow() {
        if (kwota(pole) != 0 &&
            (sumaOdDo(31, 33) != 0 || PodanoLiczbeInwestycji() || wypelniono(28) || numer(29) != 0 || kwota(30) != 0))
            ostrzezenie("Wpisano kwotę w poz." + poz() + " pomimo wypełnienia poz.od 27 do 33 !");
    }

    void RokPierwszegoOdliczenia() {
        if (rok(pole) == 0 && kwota(37) != 0)
            uwaga("W poz." + poz() + " brak roku pierwszego odliczenia.");
    }

    void WydatkiLatUbieglych() {
        if (kwota(pole) > limitNaMieszkanie1999)
            ostrzezenie("Kwota wydatków z poz." + poz() + " przekracza limit 133.000zł obowiązujący w 1999 roku.");
    }

    void CzescWydatkowLatUbieglych() {
        if (kwota(pole) > kwota(37))
            uwaga("Kwota z poz." + poz() + " nie może być większa od kwoty z poz." + poz(37) + ".");
    }

    void WydatkiRoku() {
        const Real wydatki = suma({39, 40});
        // Field 37 may exceed 154 000, since going over its own limit brings only a warning; the
        // floor then leaves 0 for this year.
        const Real limit = nieujemna(limitNaMieszkanie - kwota(37));
        if (const Real ponad = nadwyzka(wydatki, limit)) {
            informacja("Skorygowano: Suma kwot z poz.39 i 40 przekraczała limit 154.000 zł pomniejszony o kwotę z "
                       "poz.37 o " +
                       tekstKwoty(ponad) + " zł.");
        }
        // Unlike 33, this field is cut to its limit. With 120 000 in 37 and 50 000 spent, the
        // limit is 34 000, the message reports 16 000 and the result is 34 000.
        wynikBezZera(std::min(wydatki, limit));
    }

    /// Without the price there is no limit, so the deduction in 65 cannot tell that land was bought.
    void CenaGruntu() {
        if ((suma({62, 64}) != 0 || kwota(65) != 0) && kwota(pole) == 0)
            ostrzezenie("Brak ceny w poz.61");
    }

    // The second argument is the number of the field holding the limit, not an amount. The message
    // appears only when something is cut.
    void DoLimitu(Real odliczenie, int limit, const QString& korekta) {
        if (nadwyzka(odliczenie, kwota(limit)))
            informacja(korekta);
        wynikBezZera(std::min(odliczenie, kwota(limit)));
    }

    void WykorzystanyLimit() {
        // Field 68 already has 67 taken off, so once 67 is counted in the sum it must be measured
        // against 66. With 66 at 10 000, 67 at 4 000 and 7 000 in 70 and 73 together, 11 000 is
        // cut to 10 000.
        if (kwota(67) == 0)
            DoLimitu(suma({70, 73}), 68, "W poz.79 skorygowano sumę kwot z poz.70 i 73 do wielkości limitu z poz.68.");
        else
            DoLimitu(suma({70, 73, 67}), 66,
                     "W poz.79 skorygowano sumę kwot z poz.67,70 i 73 do wielkości limitu z poz.66.");
    }

    bool RemontLokalu() const { return zaznaczono(87, 1); }
    bool RemontBudynku() const { return zaznaczono(88, 1); }
    bool RemontGazu() const { return zaznaczono(89, 1); }

    void InstalacjaGazowa() {
        if (dokument && RemontGazu() && !RemontLokalu() && !RemontBudynku())
            uwaga("Zaznaczono kwadrat w poz." + poz() + " a nie zaznaczono kwadratu w poz.87 i/lub 88.");
    }

    /// Work on the gas installation raises a limit by one step, but gives none by itself.
    Real LimitRemontu() const {
        // The building is tested first, so marking the flat as well changes nothing. A flat with
        // gas work gets the same limit as a building without it.
        if (RemontBudynku())
            return RemontGazu() ? limitRemontuBudynkuZGazem : limitRemontuBudynku;
        if (RemontLokalu())
            return RemontGazu() ? limitRemontuBudynku : limitRemontuLokalu;
        return 0;
    }

    void UlgaRemontowa() {
        const Real wydatki = kwota(91);
        if (wydatki == 0)
            return wynikBezZera(0);
        // An expense of exactly 462 counts and gives 87.78, while 461.99 gives 0 and a message.
        if (wydatki > 0 && wydatki < progRemontu) {
            informacja("Kwota przysługującego odliczenia równa się zero ponieważ kwota w poz.91 nie przekracza "
                       "462 zł 00 gr.");
            return wynik(0);
        }
        const Real limit = kwota(90);
        // Without a limit the result below is 0, and the warning is attached to 87, where the
        // boxes begin. The message about a cut is skipped in that case.
        if (limit == 0)
            ostrzezenie("Nie zaznaczono kwadratów w poz.87 do 89. - brak limitu odliczenia", 87);
        if (limit > 0 && nadwyzka(wydatki * stawkaUlgi, limit))
            informacja("W poz. 92 skorygowano kwotę do limitu z poz. 90.");
        // 30 000 spent on a building gives 5 700, which is cut to 4 620.
        wynikBezZera(std::min(wydatki * stawkaUlgi, limit));
    }
};

} // namespace

// All three receive the same question. The shares in 55 to 60 and 97 to 102 have no case in
// tRegulyPitD and are left to the splits.
void ObliczPitD(const tPytanieOPole& pytanie) {
    tRegulyPitD(pytanie).Oblicz();
    tRegulyPodzialu(pytanie, odDochodu).Oblicz();
    tRegulyPodzialu(pytanie, odPodatku).Oblicz();
}
