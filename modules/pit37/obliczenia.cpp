/*
 * Checks and computes one PIT-37 field per call. ObliczPit37 builds a rules object around the
 * question and runs Oblicz, which offers the field to four groups of rules in turn; a group that
 * doesn't know the number does nothing. Results build up through the fields themselves: a rule
 * reads other fields with kwota or suma and sets its own, so the rules depend on earlier fields
 * being up to date.
 */
#include "modules/pit37/obliczenia.h"

#include "modules/runtime/aliasy.h"
#include "modules/runtime/zeznanie/reguly_zeznania.h"

namespace {

using enum tOsoba;

// Shared by the rules for 112 to 115, for the taxpayer and the spouse alike. The numbers must
// match the cases in Podatek() and the revenue totals 67 and 94.
constexpr tOdliczeniaOdPodatku odPodatku{.Podatek = 111,
                                         .Skladka = 112,
                                         .Odliczenia = 114,
                                         .Przychod = 67,
                                         .PrzychodMalzonka = 94,
                                         .SumaOdliczen = "114 i 115 nie przekraczałakwoty",
                                         .Spojnik = " a"};

class tRegulyPit37 : public tRegulyZeznania {
public:
    using tRegulyZeznania::tRegulyZeznania;

    void Oblicz() {
        // Field 0 stands for no single field: only the look-back to the year runs and the rules
        // below are skipped.
        if (pole == 0)
            return SiegnijWstecz();
        StronaPierwsza();
        Dochody();
        OdliczeniaOdDochodu();
        Podatek();
        // A return inside the switches leaves only its own group, so this check is still reached
        // after the value has been set. The list holds spouse's fields only.
        if (wsrod(pole, {99, 101, 103, 113, 115}))
            tylkoWeWspolnym("wypełniono");
    }

private:
    /// The earlier fields that read a later one are found from the rules; an emptied year is no such field.
    void SiegnijWstecz() { odnowRok(poleRoku); }

    // clang-format off
    void StronaPierwsza() {
        switch (pole) {
        case 6: return sposobOpodatkowania({71, 76, 79, 84, 89}, {42, 43});
        case 36: return iloscZalacznikow({alias::pitD}, jestKwota({104, 117}));
        case 37: return iloscZalacznikow({alias::pitO}, jestKwota({102, 103, 114, 115}));
        case 38: return iloscZgloszenNip();
        case 40: return zeznanieZPitD(39);
        case 41: return malzonekZPitD(39, skladoweMalzonka);
        case 401: case 402: case 403: return skladowaMalzonkaZPitD(39, 41, skladoweMalzonka);
        }
        // Reached only by fields without a case above, because each case returns.
        if (pole <= ostatniePoleDanych)
            daneIdentyfikacyjne();
    }

    void Dochody() {
        // A spouse's field is the taxpayer's plus 27, as in 44 and 71 or 67 and 94. Totals 69 and
        // 96 add incomes and leave out the loss fields, so a loss in one row doesn't lower
        // another: 10000 in 46 with a loss of 2000 in 55 still gives 10000. Field 50 simply
        // repeats 49, as that row has no costs.
        switch (pole) {
        case 42: case 43: return KratkaMalzonka();

        case 46: case 54: case 59: case 64: return dochodWiersza();
        case 47: case 55: case 60: case 65: return strataWiersza();
        case 50: return wynikBezZera(kwota(49));
        case 67: return wynikBezZera(suma({44, 49, 52, 57, 62}));
        case 68: return wynikBezZera(suma({45, 53, 58, 63}));
        case 69: return wynikBezZera(suma({46, 50, 54, 59, 64}));
        case 70: return wynikBezZera(suma({48, 51, 56, 61, 66}));

        case 73: case 81: case 86: case 91: return dochodWiersza();
        case 74: case 82: case 87: case 92: return strataWiersza();
        case 77: return wynikBezZera(kwota(76));
        case 94: return sumaMalzonka("przychody", {71, 76, 79, 84, 89});
        case 95: return sumaMalzonka("koszty", {72, 80, 85, 90});
        case 96: return wynikBezZera(suma({73, 77, 81, 86, 91}));
        case 97: return sumaMalzonka("zaliczki", {75, 78, 83, 88, 93});
        }
    }

    void OdliczeniaOdDochodu() {
        switch (pole) {
        case 98: return SkladkaSpoleczna(69);
        case 99: return SkladkaSpoleczna(96);
        case 100: return DochodPoSkladce(69, 98);
        case 101: bezZeraGdy(!wspolnie()); return DochodPoSkladce(96, 99);
        case 102: return odliczeniaOdDochodu(Podatnik, 100, 67);
        case 103: return odliczeniaOdDochodu(Malzonek, 101, 94);
        case 104: return wydatkiZPitD();
        // The cap is what both incomes have left after 102 and 103: 20000 in 100, 10000 in 101 and
        // 1000 in 102 leave 29000.
        case 105: return odliczoneWRoku(104, suma({100, 101}) - suma({102, 103}));
        case 305: return czescPodatnika(105, kwota(100) - kwota(102), kwota(101) - kwota(103));
        case 306: return czescMalzonka(105);
        case 106: return doOdliczeniaPozniej(104, 105);
        case 107: return DochodPoWszystkichOdliczeniach();
        }
    }

    void Podatek() {
        switch (pole) {
        case 108: return podstawaOpodatkowania(107);
        case 109: return ObliczonyPodatek();
        case 111: return wynik(suma({109, 110}));
        case 112: return skladkaZdrowotna(Podatnik, odPodatku);
        case 113: return skladkaZdrowotna(Malzonek, odPodatku);
        case 114: return odliczeniaOdPodatku(Podatnik, odPodatku);
        case 115: return odliczeniaOdPodatku(Malzonek, odPodatku);
        case 116: return PodatekPoOdliczeniach();
        case 117: return ulgiZPitD();
        case 118: return odliczoneWRoku(117, kwota(116));
        case 119: return doOdliczeniaPozniej(117, 118);
        case 120: return wynik(kwota(116) - kwota(118));
        case 121: return wynik(suma({70, 97}));
        // Fields 122 and 123 mirror each other: 1200 in 120 and 1500 in 121 give 0 and 300.
        case 122: return wynik(nieujemna(kwota(120) - kwota(121)));
        case 123: return wynik(nieujemna(kwota(121) - kwota(120)));
        case 124: return adresDoKorespondencji(skladoweAdresu);
        case 404: case 405: case 406: case 407: return skladowa(skladoweAdresu);
        case 125: return wymagane();
        }
    }
    // clang-format on

    void KratkaMalzonka() {
        if (zaznaczono(pole, 2) && !wspolnie()) {
            uwaga("W poz." + poz() + " niepotrzebnie zaznaczono kwadrat dotyczący małżonka.. " + zaznaczWspolne +
                  "zaznaczenie !");
        }
    }

    void SkladkaSpoleczna(int dochod) {
        // Only warns; the amount entered stays. A contribution of 5600 on an income of 5000 is
        // reported as 600 too much. The second condition keeps an empty or zero contribution
        // silent.
        if (const Real ponad = nadwyzka(kwota(pole), kwota(dochod)); ponad && kwota(pole) > 0) {
            ostrzezenie("Składka z poz." + poz() + " przekracza dochód z poz." + poz(dochod) + " o " +
                        tekstKwoty(ponad) + "zł !");
        }
    }

    void DochodPoSkladce(int dochod, int skladka) {
        // The difference may be negative, for example 5000 - 5600 = -600. The message breaks off
        // after "o " so that the amount can follow.
        dochodPoOdliczeniach(kwota(dochod) - kwota(skladka), "Skorygowano: Odliczenie z poz." + poz(skladka) +
                                                                 " jest większe od dochodu z poz." + poz(dochod) +
                                                                 " o ");
    }

    void DochodPoWszystkichOdliczeniach() {
        // Each person's deductions, including their share of 105, are set against that person's
        // own income before the two results are added.
        const Real podatnika =
            dochodOsoby(Podatnik, 100, kwota(102) + czescDoOdliczenia(Podatnik, 105, 305), "Skorygowano");
        const Real malzonka =
            dochodOsoby(Malzonek, 101, kwota(103) + czescDoOdliczenia(Malzonek, 105, 305), "Skorygowano");
        wynik(podatnika + malzonka);
    }

    void ObliczonyPodatek() {
        const Real podatek = podatekWedlugSkali(kwota(108));
        // The warning gets the tax before any doubling, so this call has to stay ahead of the
        // final result.
        ostrzezOSposobie(podatek);
        sprawdzSkale();
        // When the tax is counted from half the income, it is doubled here: 3000 becomes 6000.
        wynik(odPolowy() ? 2 * podatek : podatek);
    }

    void PodatekPoOdliczeniach() {
        const Real odliczenia = sumaOdDo(112, 115);
        // Fields 112 to 115 are not changed here. With 2000 in 111 and deductions of 2300, a
        // message is given and the result stops at 0.
        if (nadwyzka(odliczenia, kwota(111)))
            informacja("Skorygowano odliczenia z poz.112 do 115 do wysokości dochodu z poz.111.");
        wynik(nieujemna(kwota(111) - odliczenia));
    }
};

} // namespace

// The rules object lives for one call, so it carries nothing over from one field to the next.
void ObliczPit37(const tPytanieOPole& pytanie) {
    tRegulyPit37(pytanie).Oblicz();
}
