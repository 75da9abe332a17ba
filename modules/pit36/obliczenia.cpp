/*
 * Works out or checks one field of the PIT-36 return per call. Oblicz offers the field number to
 * one method after another, each with a switch for its part of the form. Across calls the amounts
 * run from income in 90 and 132, through 144 and 145 after contributions, to the base in 182, the
 * tax in 183 and the balance in 200 or 201. Methods read other fields by number and do not
 * calculate them first, so correct results depend on the order set in the form's definition.
 */
#include "modules/pit36/obliczenia.h"

#include "modules/runtime/aliasy.h"
#include "modules/runtime/zeznanie/reguly_zeznania.h"

namespace {

using enum tOsoba;

/// The tax on a foreign pension that was not grossed up leaves at least this share of the scale's first bracket.
constexpr Real chronionaCzescProgu = 0.2L;

// Serves 188 to 191 for both persons. The contribution and the deductions of the spouse stand
// right after the taxpayer's, but the revenues are far apart, 88 and 130, so the spouse's needs
// its own entry.
constexpr tOdliczeniaOdPodatku odPodatku{.Podatek = 187,
                                         .Skladka = 188,
                                         .Odliczenia = 190,
                                         .Przychod = 88,
                                         .PrzychodMalzonka = 130,
                                         .SumaOdliczen = "190 i 192 nie przekraczała kwoty"};

class tRegulyPit36 : public tRegulyZeznania {
public:
    using tRegulyZeznania::tRegulyZeznania;

    void Oblicz() {
        // Field 0 is no position on the form, so none of the steps below is tried for it.
        if (pole == 0)
            return SiegnijWstecz();
        StronaPierwsza();
        SposobOplacania();
        Dochody();
        DochodPoSkladkach();
        OdliczeniaOdDochodu();
        UtraconeUlgi();
        Podatek();
        Zobowiazanie();
        // Reached even when a step above has handled the field, since a return there leaves just
        // that step. The list holds spouse's fields, such as 135 beside the taxpayer's 134; a new
        // spouse's field of this kind has to be added by hand.
        if (wsrod(pole, {135, 137, 139, 141, 143, 147, 149, 151, 153, 158, 160, 162, 164,
                         166, 168, 170, 172, 174, 176, 178, 181, 186, 189, 191, 197}))
            tylkoWeWspolnym("wpisano");
    }

private:
    /// The earlier fields that read a later one are found from the rules; an emptied year is no such field.
    void SiegnijWstecz() { odnowRok(poleRoku); }

    // clang-format off
    void StronaPierwsza() {
        using namespace alias;
        // Amounts in one jestKwota list come from the same annex, as 154 and 192 from PIT/D.
        // Separate calls are added up where the taxpayer and the spouse each have an annex, as for
        // 138 and 139.
        switch (pole) {
        case 6: return sposobOpodatkowania({92, 97, 100, 105, 110, 115, 120, 125, 135}, {45, 46, 47, 48, 49});
        case 36: return iloscZalacznikow({pitC, pitCMalzonka}, jestKwota({138}) + jestKwota({139}));
        case 37: return iloscZalacznikow({pitD}, jestKwota({154, 192}));
        case 38: return iloscZalacznikow({pitM, pitMMalzonka}, jestKwota({134, 136}) + jestKwota({135, 137}));
        case 39: return iloscZalacznikow({pitO}, jestKwota({146, 147, 190, 191}));
        case 40: return iloscZgloszenNip();
        case 43: return zeznanieZPitD(42);
        case 44: return malzonekZPitD(42, skladoweMalzonka);
        case 401: case 402: case 403: return skladowaMalzonkaZPitD(42, 44, skladoweMalzonka);
        }
        // Fields with a case above have already returned, so this general check is for the
        // remaining personal data.
        if (pole <= ostatniePoleDanych)
            daneIdentyfikacyjne();
    }

    /// Section E.
    void SposobOplacania() {
        // One field holds the boxes of both persons, so each case makes two checks, and a warning
        // about the taxpayer does not hold back the one about the spouse.
        switch (pole) {
        case 45:
            WymaganaKratka(Podatnik, kwota(58) != 0, "45 lub 47");
            return WymaganaKratka(Malzonek, kwota(100) != 0, "45a lub 47a");
        case 46:
            WymaganaKratka(Podatnik, kwota(63) != 0, "46");
            return WymaganaKratka(Malzonek, kwota(105) != 0, "46a");
        case 48:
            WymaganaKratka(Podatnik, JedynyPrzychod(kwota(256), kwota(88)), "48");
            return WymaganaKratka(Malzonek, JedynyPrzychod(kwota(298), kwota(130)), "48a");
        }
    }

    /// Section F.
    void Dochody() {
        // Losses, as in 61 or 66, enter none of the totals, so a loss from one source does not
        // lower the income from another: 500 in 60 and a loss of 200 in 66 still add 500 to 90.
        // Position 55 has no costs, which is why 56 repeats it and the sum in 89 skips it.
        switch (pole) {
        case 52: case 60: case 65: case 70: case 75: case 80: case 85: return dochodWiersza();
        case 53: case 61: case 66: case 71: case 76: case 81: case 86: return strataWiersza();
        case 55: return wynikBezZera(suma({255, 256, 257}));
        case 56: return wynikBezZera(kwota(55));
        case 77: return ZaliczkaZNajmu("podatnika", 62);
        case 88: return wynikBezZera(suma({50, 55, 58, 63, 68, 73, 78, 83}));
        case 89: return wynikBezZera(suma({51, 59, 64, 69, 74, 79, 84}));
        case 90: return wynikBezZera(suma({52, 56, 60, 65, 70, 75, 80, 85}));
        case 91: return wynikBezZera(suma({54, 57, 62, 67, 72, 77, 82, 87}));

        case 94: case 102: case 107: case 112: case 117: case 122: case 127: return dochodWiersza();
        case 95: case 103: case 108: case 113: case 118: case 123: case 128: return strataWiersza();
        case 97: return wynikBezZera(suma({297, 298, 299}));
        case 98: return wynikBezZera(kwota(97));
        case 119: return ZaliczkaZNajmu("małżonka", 104);
        case 130: return sumaMalzonka("przychody", {92, 97, 100, 105, 110, 115, 120, 125});
        case 131: return sumaMalzonka("koszty", {93, 101, 106, 111, 116, 121, 126});
        case 132: return wynikBezZera(suma({94, 98, 102, 107, 112, 117, 122, 127}));
        case 133: return sumaMalzonka("zaliczki", {96, 99, 104, 109, 114, 119, 124, 129});

        case 134: return ZZalacznika(alias::pitM, 29);
        case 135: return ZZalacznika(alias::pitMMalzonka, 29);
        case 136: return ZZalacznika(alias::pitM, 30);
        case 137: return ZZalacznika(alias::pitMMalzonka, 30);
        }
    }

    /// Section G.
    void DochodPoSkladkach() {
        // With 30000 in 90, 2000 in 134, 5000 in 138 and 1000 in 140, the limit for 142 is 32000 -
        // 6000 = 26000. Field 144 then takes off 142 as well, so 142 must be settled before it.
        switch (pole) {
        case 138: return ZZalacznika(alias::pitC, 11);
        case 139: return ZZalacznika(alias::pitCMalzonka, 11);
        case 311: return ZrodlaStrat();
        case 142: return SkladkaSpoleczna(suma({90, 134}) - suma({138, 140}), "90 i 134", "138 i 140");
        case 143: return SkladkaSpoleczna(suma({132, 135}) - suma({139, 141}), "132 i 135", "139 i 141");
        case 144: return DochodPoSkladce(suma({90, 134}) - suma({138, 140, 142}), "90 i 134", "138,140 i 142");
        case 145:
            // Must be set before the result is written. It applies to separate taxation, where the
            // spouse's income is not part of the return.
            bezZeraGdy(!wspolnie());
            return DochodPoSkladce(suma({132, 135}) - suma({139, 141, 143}), "132 i 135", "139,141 i 143");
        }
    }

    /// Section H.
    void OdliczeniaOdDochodu() {
        switch (pole) {
        case 146: return odliczeniaOdDochodu(Podatnik, 144, 88);
        case 147: return odliczeniaOdDochodu(Malzonek, 145, 130);
        case 150: return WydatkiInwestycyjne(144, 146);
        case 151: return WydatkiInwestycyjne(145, 147);
        case 154: return wydatkiZPitD();
        // The limit is the room left in both incomes together. With 20000 in 144, 10000 in 145,
        // 1000 in 146 and 4000 in 150, at most 25000 of 154 can be deducted this year, and 156
        // takes what is left for later.
        case 155: return odliczoneWRoku(154, suma({144, 145}) - suma({146, 147, 150, 151}));
        // The split of 155 is based on what each person has left after their own deductions, so
        // the taxpayer's and the spouse's lists must name matching fields.
        case 355: return czescPodatnika(155, kwota(144) - suma({146, 150, 157, 159, 161}),
                                             kwota(145) - suma({147, 151, 158, 160, 162}));
        case 356: return czescMalzonka(155);
        case 156: return doOdliczeniaPozniej(154, 155);
        case 157: return UlgaInwestycyjna(Podatnik, {148, 150, 152}, "148,150,lub 152");
        case 158: return UlgaInwestycyjna(Malzonek, {149, 151, 153}, "149,151,lub 153");
        case 159: return WykluczaInneUlgi(kwota(pole) != 0, {148, 150, 152}, "148,150,lub 152");
        case 160: return WykluczaInneUlgi(kwota(pole) != 0, {149, 151, 153}, "149,151,lub 153");
        case 161: return DochodZeStrefy(Podatnik, {148, 150, 152, 157, 159}, "148,150,152,157 lub 159");
        case 162: return DochodZeStrefy(Malzonek, {149, 151, 153, 158, 160}, "149,151,153,158 lub 160");
        }
    }

    /// Section I. A lost relief first cancels the loss of its own source; the rest of it is taxed.
    void UtraconeUlgi() {
        // With a loss of 1000 in 61 and a lost relief of 1500 in 163, 171 gets 1000, 169 gets 500
        // to be taxed, and 175 shows 0 of the loss left. Fields 175 to 178 read 171 to 174, so
        // they must come after them.
        switch (pole) {
        case 169: return wynikBezZera(PonadStrate(suma({163, 167}), 61) + PonadStrate(kwota(165), 66));
        case 170: return wynikBezZera(PonadStrate(suma({164, 168}), 103) + PonadStrate(kwota(166), 108));
        case 171: return wynikBezZera(DoWysokosciStraty(suma({163, 167}), 61));
        case 172: return wynikBezZera(DoWysokosciStraty(suma({164, 168}), 103));
        case 173: return wynikBezZera(DoWysokosciStraty(kwota(165), 66));
        case 174: return wynikBezZera(DoWysokosciStraty(kwota(166), 108));
        case 175: return wynikBezZera(nieujemna(kwota(61) - kwota(171)));
        case 176: return wynikBezZera(nieujemna(kwota(103) - kwota(172)));
        case 177: return wynikBezZera(nieujemna(kwota(66) - kwota(173)));
        case 178: return wynikBezZera(nieujemna(kwota(108) - kwota(174)));
        }
    }

    /// Sections J and K.
    void Podatek() {
        switch (pole) {
        case 179: return DochodDoOpodatkowania();
        case 182: return podstawaOpodatkowania(179);
        case 183: return ObliczonyPodatek();
        case 185: return PodatekZagraniczny(385, 395);
        case 186: return PodatekZagraniczny(386, 396);
        // The foreign tax can bring the tax down to 0 but not below, so no negative amount reaches
        // the deductions that follow.
        case 187: return wynik(nieujemna(suma({183, 184}) - suma({185, 186})));
        case 188: return skladkaZdrowotna(Podatnik, odPodatku);
        case 189: return skladkaZdrowotna(Malzonek, odPodatku);
        case 190: return odliczeniaOdPodatku(Podatnik, odPodatku);
        case 191: return odliczeniaOdPodatku(Malzonek, odPodatku);
        case 192: return ulgiZPitD();
        // The reliefs from PIT/D come last and may use just the tax left after 188 to 191; 194
        // takes the rest of 192 for later years.
        case 193: return odliczoneWRoku(192, kwota(187) - suma({188, 189, 190, 191}));
        case 194: return doOdliczeniaPozniej(192, 193);
        }
    }

    /// Sections L to N.
    void Zobowiazanie() {
        // Fields 200 and 201 are the two sides of one difference, so at most one is above 0. With
        // 5000 due in 198 and 5600 in advances in 199, 200 is 0 and 201 is 600.
        switch (pole) {
        case 195: return wynik(nieujemna(kwota(187) - suma({188, 189, 190, 191, 193})));
        case 198: return wynik(suma({195, 196, 197}));
        case 199: return wynik(suma({91, 133, 136, 137}));
        case 200: return wynik(nieujemna(kwota(198) - kwota(199)));
        case 201: return wynik(nieujemna(kwota(199) - kwota(198)));
        case 202: return adresDoKorespondencji(skladoweAdresu);
        case 404: case 405: case 406: case 407: return skladowa(skladoweAdresu);
        case 203: return wymagane();
        }
    }
    // clang-format on

    static bool JedynyPrzychod(Real przychod, Real wszystkie) { return przychod != 0 && rowne(przychod, wszystkie); }

    void WymaganaKratka(tOsoba osoba, bool wymagana, const QString& pozycja) {
        // The same field number is asked about for both persons; the second argument, taken from
        // PoleOsoby, tells whose box is meant.
        if (wymagana && !zaznaczono(pole, PoleOsoby(osoba, 1)))
            uwaga("Nie zaznaczono kwadratu w poz." + pozycja + ".");
    }

    void ZaliczkaZNajmu(const QString& czyja, int zDzialalnosci) {
        // Warns when both advances are filled in, since they belong in one of the two fields.
        // Nothing is moved or added here.
        if (kwota(zDzialalnosci) != 0 && kwota(pole) != 0) {
            uwaga("Kwotę zaliczek z dział.gosp. " + czyja +
                  " oraz najmu i dzierżawy należy zsumować i wpisać w jednej poz. " + poz(zDzialalnosci) + " lub " +
                  poz() + " !");
        }
    }

    /// Without the annex the field is the person's to fill in.
    void ZZalacznika(const char* aliasZalacznika, int poleZalacznika) {
        // The annex is looked up anew in each call, and its amount is read only after obecny()
        // confirms it is there.
        if (const tInnyFormularz zalacznik = formularz(aliasZalacznika); zalacznik.obecny())
            wynikBezZera(zalacznik.kwota(poleZalacznika));
    }

    void ZrodlaStrat() {
        if (!wypelniono(pole) && suma({140, 141}) != 0)
            uwaga("Brak wymienionych źródeł strat dla poz.140 i 141.");
    }

    /// Warns when this field is above the limit, and answers whether it is. The excess is added to the message.
    bool PonadLimit(Real limit, const QString& komunikat) {
        // An empty or negative field exceeds nothing, even when the limit is negative because
        // deductions are larger than income. A field of 700 against a limit of 500 gives an excess
        // of 200.
        const Real ponad = kwota(pole) > 0 ? nadwyzka(kwota(pole), limit) : 0;
        if (ponad != 0)
            ostrzezenie(komunikat + " o " + tekstKwoty(ponad) + "zł !");
        return ponad != 0;
    }

    void SkladkaSpoleczna(Real limit, const QString& dochody, const QString& odliczenia) {
        PonadLimit(limit, "Składka z poz." + poz() + " przekracza sumę dochodów z poz." + dochody +
                              " pomniejszoną o odliczenia z poz." + odliczenia);
    }

    void DochodPoSkladce(Real dochod, const QString& dochody, const QString& odliczenia) {
        dochodPoOdliczeniach(dochod, "Skorygowano: Suma odliczeń z poz." + odliczenia +
                                         " jest większa od sumy dochodów z " + dochody + " o ");
    }

    void WydatkiInwestycyjne(int dochod, int odliczenia) {
        PonadLimit(kwota(dochod) - kwota(odliczenia), "Kwota wydatków z poz." + poz() +
                                                          " jest większa od kwoty dochodu z poz." + poz(dochod) +
                                                          " pomniejszonej o kwotę z poz." + poz(odliczenia));
    }

    void WykluczaInneUlgi(bool wpisana, tNumery inne, const QString& pozycje) {
        if (wpisana && suma(inne) != 0)
            ostrzezenie("Jednocześnie wypełniono kwoty w poz." + poz() + " oraz " + pozycje + ".");
    }

    /// Only a relief above 0 clashes with the others, as only one above 0 can be above its limit.
    void UlgaInwestycyjna(tOsoba osoba, tNumery inne, const QString& pozycje) {
        WykluczaInneUlgi(kwota(pole) > 0, inne, pozycje);
        MiesciSieWDochodzie(osoba, "Kwota ulgi");
    }

    void DochodZeStrefy(tOsoba osoba, tNumery inne, const QString& pozycje) {
        WykluczaInneUlgi(kwota(pole) > 0, inne, pozycje);
        MiesciSieWDochodzie(osoba, "Kwota dochodu zwolnionego od podatku");
    }

    void MiesciSieWDochodzie(tOsoba osoba, const QString& co) {
        // PoleOsoby turns the taxpayer's number into the spouse's, so one formula serves 157 and
        // 158 as well as 161 and 162.
        const int dochod = PoleOsoby(osoba, 144);
        const int odliczenia = PoleOsoby(osoba, 146);
        // Only the person's own part of 155 counts. With an income of 20000, deductions of 3000
        // and a part of 2000, the limit is 15000.
        const Real limit = kwota(dochod) - kwota(odliczenia) - czescDoOdliczenia(osoba, 155, 355);
        const QString komunikat = co + " z poz." + poz() + " jest większa od kwoty dochodu z poz." + poz(dochod) +
                                  " po odliczeniu sumy kwot z poz." + poz(odliczenia) +
                                  " i 155 (w części przypadającej na podatnika lub małżonka)";
        // PonadLimit must stay first in the condition, because it also gives the warning. The hint
        // about the split follows just when 155 holds an amount, as otherwise there is nothing to
        // divide.
        if (PonadLimit(limit, komunikat) && kwota(155) != 0)
            uwaga("Podział na podatnika i małżonka kwoty z poz.155 można skorygować w poz.155a lub 155b.", 355);
    }

    Real DoWysokosciStraty(Real utracone, int strata) const {
        // A source without a loss cancels nothing, so the whole lost relief is then left to be
        // taxed.
        return kwota(strata) > 0 ? std::min(utracone, kwota(strata)) : 0;
    }

    // Defined as the remainder, so the cancelled and the taxed part add up to the whole lost
    // relief.
    Real PonadStrate(Real utracone, int strata) const { return utracone - DoWysokosciStraty(utracone, strata); }

    void DochodDoOpodatkowania() {
        const QString korekta = "W sumowaniu poz." + poz() + " skorygowano";
        // Deductions are set against each person's own income before the two are added. The
        // investment and zone reliefs of 157 to 162 are taken off here, not in 144 and 145.
        const Real podatnika = dochodOsoby(
            Podatnik, 144, suma({146, 150, 157, 159, 161}) + czescDoOdliczenia(Podatnik, 155, 355), korekta);
        const Real malzonka = dochodOsoby(
            Malzonek, 145, suma({147, 151, 158, 160, 162}) + czescDoOdliczenia(Malzonek, 155, 355), korekta);
        // The lost reliefs are added after the deductions, so the deductions do not reduce them.
        wynik(podatnika + malzonka + suma({169, 170}));
    }

    void ObliczonyPodatek() {
        // Either field of exempt foreign income, 180 or 181, switches the calculation from the
        // plain scale to the averaged rate.
        const Real podatek = suma({180, 181}) == 0 ? PodatekOdPodstawy() : PodatekWedlugStopy();
        sprawdzSkale();
        // When the tax is counted from half, both methods work on one half, so the result is
        // doubled here, once: 3000 for the half gives 6000.
        wynik(odPolowy() ? 2 * podatek : podatek);
    }

    Real PodatekOdPodstawy() {
        Real podatek = podatekWedlugSkali(kwota(182));
        // Applies when the pensions in 256 and 298 are the whole revenue of both persons; any
        // other revenue makes the sums differ and leaves the tax of the scale as it is.
        if (JedynyPrzychod(suma({256, 298}), suma({88, 130}))) {
            const Real chronione = chronionaCzescProgu * Pola().PierwszyProg(rok(poleRoku));
            // Tax may take no more than what the base has above the protected amount. If the first
            // bracket ended at 30000, 6000 would be protected, so a base of 6500 would bear at
            // most 500, and a base below 6000 none.
            podatek = std::min(podatek, nieujemna(kwota(182) - chronione));
        }
        ostrzezOSposobie(podatek);
        return podatek;
    }

    /// Exempt foreign income is not taxed, but the base pays the rate of the two together.
    Real PodatekWedlugStopy() {
        // The scale needs the income of one half, so the spouse's 181 joins only when the sum is
        // halved. With 20000 in 179 and 10000 in 180, the rate is that of 30000.
        const Real dochody = odPolowy() ? suma({179, 180, 181}) / 2 : suma({179, 180});
        ostrzezOSposobie(dochody);
        // Keeps the division below away from 0 and from a negative income.
        if (dochody <= 0)
            return 0;
        // To hundredths of a per cent, which is how this field rounds.
        const Real procent = Pola().Zaokraglij(100 * podatekWedlugSkali(dochody) / dochody);
        // The rate comes from the larger income but is applied to the base alone. If the scale
        // gave 5700 on 30000, the rate would be 19, and a base of 20000 would bear 3800.
        return kwota(182) * procent / 100;
    }

    /// No more than the part of the Polish tax that falls on the foreign income. The tax of 183 is that of all
    /// the income in its base: both spouses' and their children's, less what is exempt.
    void PodatekZagraniczny(int dochodZagraniczny, int zaplacony) {
        // The sum covers both spouses and the children's income from PIT/M, less the contributions
        // in 138 and 139.
        const Real dochody = suma({90, 134, 132, 135}) - suma({138, 139});
        // With 6000 in 183 and 5000 of foreign income out of 30000, the limit is 1000, so of 1200
        // paid abroad 1000 is deducted. Without any positive income the limit is 0, which also
        // avoids dividing by 0.
        const Real limit = dochody > 0 ? kwota(183) * kwota(dochodZagraniczny) / dochody : 0;
        wynikBezZera(std::min(limit, kwota(zaplacony)));
    }
};

} // namespace

void ObliczPit36(const tPytanieOPole& pytanie) {
    tRegulyPit36(pytanie).Oblicz();
}
