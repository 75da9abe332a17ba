/*
 * Computes and checks PIT-28 one field at a time. Oblicz offers the field to five groups of rules,
 * and at most one of them has a case for it. Amounts go from revenue by rate, through deductions
 * and their split between the rates, to the lump sum and the balance. Results are built from
 * annexes and lower-numbered fields, so working upwards settles them. The exception is the
 * auxiliary part from 73, whose results also depend on whether later fields are filled; the call
 * with field 0 goes back for them.
 */
#include "modules/pit28/obliczenia.h"

#include "modules/pit28/zalaczniki.h"
#include "modules/runtime/aliasy.h"
#include "modules/runtime/ulgi/reguly_ulg.h"

namespace {

// The rates of the lump sum, in per cent.
constexpr Real stawkaHandlu = 3;
constexpr Real stawkaProdukcji = 5.5L;
constexpr Real stawkaUslug = 8.5L;
// The column of 59 and 65 has no constant here, because its rate is not fixed.
constexpr Real stawkaNajwyzsza = 20;

constexpr int poleRoku = 4;
constexpr tZakres danePodatnika{5, 18};
// Covers both annex rows with their totals, 24 and 30, but not the row of sums that starts at 31.
constexpr tZakres przychodyZZalacznikow{19, 30};
/// An amount in any of these has the auxiliary part filled in, also the fields before it.
constexpr tZakres odliczeniaOdRyczaltu{70, 82};

using tAliasy = std::span<const char* const>;

/// A row of section C, and the annexes that feed it.
struct tWierszPrzychodow {
    tAliasy Aliasy;
    const char* Symbol;
    tZakres Stawki; ///< the total is the next field
    // Belongs to the first rate in Stawki; the other rates follow it one by one.
    int PierwszeWZalaczniku;
};

// Fields 19 to 23 come from 9 to 13 of the annexes, and the total is 24.
constexpr tWierszPrzychodow naWlasneNazwisko{alias::pit28A, "PIT-28/A", {19, 23}, 9};
constexpr tWierszPrzychodow zeSpolek{alias::pit28B, "PIT-28/B", {25, 29}, 59};

class tRegulyPit28 : public tReguly {
public:
    using tReguly::tReguly;

    void Oblicz() {
        // Field 0 has no amount of its own; the call with it redoes what a change has affected
        // further back.
        if (pole == 0)
            return SiegnijWstecz();
        DaneIdentyfikacyjne();
        Przychody();
        OdliczeniaOdPrzychodu();
        Ryczalt();
        Rozliczenie();
    }

private:
    void SiegnijWstecz() {
        odnowRok(poleRoku);
        // Typing an amount in 80 may be what first brings the auxiliary part into use, so 70 to 79
        // are computed again. A change in 70 itself has nothing before it to redo.
        if (odliczeniaOdRyczaltu.Zawiera(zmienione.Numer()) && zmienione.Numer() > odliczeniaOdRyczaltu.Od)
            przelicz(odliczeniaOdRyczaltu.Od, zmienione.Numer() - 1);
    }

    void DaneIdentyfikacyjne() {
        // Comes before the test for loading, so the year is settled during loading as well.
        if (pole == poleRoku)
            return RokPodatkowy();
        if (pole > danePodatnika.Do || wczytywanie())
            return;
        uzgodnijZZalacznikami();
        // Fields 15 and 18 may stay blank.
        if (danePodatnika.Zawiera(pole) && !wsrod(pole, {15, 18}))
            wymagane();
    }

    // clang-format off
    void Przychody() {
        bezZeraGdy(przychodyZZalacznikow.Zawiera(pole));
        switch (pole) {
        case 19: case 20: case 21: case 22: case 23: return PrzychodZZalacznikow(naWlasneNazwisko);
        case 25: case 26: case 27: case 28: case 29: return PrzychodZZalacznikow(zeSpolek);
        // The rows are six numbers apart: 31 adds 19 and 25, and 35 adds 23 and 29.
        case 31: case 32: case 33: case 34: case 35: return wynik(suma({pole - 12, pole - 6}));
        case 24: case 30: case 36: return wynik(nieujemna(sumaOdDo(pole - 5, pole - 1)));
        case 37: case 38: case 39: case 40: case 41:
            // The test keeps an empty return from dividing by zero. With 3000 in 31 and 12000 in
            // 36, the share in 37 is 25.
            return wynikProcent(kwota(36) == 0 ? 0 : 100 * kwota(pole - 6) / kwota(36));
        }
    }

    void OdliczeniaOdPrzychodu() {
        switch (pole) {
        case 44: return OdliczeniaOdPrzychoduZPitO();
        case 45: return SumaOdliczen();
        // Needs no floor at 0, because 45 is capped at 36.
        case 46: return wynik(kwota(36) - kwota(45));
        case 47: return KwotaZPitD(57, 55);
        case 48: return wynik(std::min(kwota(47), kwota(46)));
        case 49: return wynik(nieujemna(kwota(47) - kwota(48)));
        case 50: return wynik(suma({45, 48}));
        // Field 51 takes its share from 37 and its revenue from 31, and 55 takes them from 41 and
        // 35. With 1000 in 50 and a share of 25, field 51 gets 250.
        case 51: case 52: case 53: case 54: case 55: return OdliczeniaWStawce(pole - 14, pole - 20);
        // With 3000 in 31 and 250 in 51, field 56 is 2750, and 62 then takes 3 per cent of that,
        // 82.50.
        case 56: case 57: case 58: case 59: case 60: return wynik(kwota(pole - 25) - kwota(pole - 5));
        case 61: return wynik(sumaOdDo(56, 60));
        }
    }

    void Ryczalt() {
        switch (pole) {
        case 62: return wynik(kwota(56) * stawkaHandlu / 100);
        case 63: return wynik(kwota(57) * stawkaProdukcji / 100);
        case 64: return wynik(kwota(58) * stawkaUslug / 100);
        case 65: return SprawdzRyczaltObnizony();
        case 66: return wynik(kwota(60) * stawkaNajwyzsza / 100);
        case 67: return wynik(sumaOdDo(62, 66));
        case 69: return wynik(suma({67, 68}));
        case 70: return SprawdzSkladkeZdrowotna();
        case 71: return wynik(nieujemna(kwota(69) - kwota(70)));
        case 72: return OdliczeniaOdRyczaltuZPitO();
        case 73: return WynikPomocniczy(nieujemna(kwota(71) - kwota(72)));
        case 74: return SprawdzOdliczenie(kwota(73), "z poz.73");
        case 75: return WynikPomocniczy(nieujemna(kwota(73) - kwota(74)));
        case 76: return KwotaZPitD(99, 97);
        // The relief is used as far as the remaining tax allows and the rest goes to 78. With 300
        // in 76 and 200 in 75, field 77 is 200, 78 is 100 and 79 is 0.
        case 77: return WynikPomocniczy(std::min(kwota(76), kwota(75)));
        case 78: return WynikPomocniczy(nieujemna(kwota(76) - kwota(77)));
        case 79: return WynikPomocniczy(kwota(75) - kwota(77));
        case 80: return SprawdzOdliczenie(kwota(79), "z poz.79");
        case 81: return SprawdzOdliczenie(nieujemna(kwota(79) - kwota(80)), "z poz.79 pomniejszoną o kwotę z poz.80");
        case 82: return WynikPomocniczy(nieujemna(kwota(79) - suma({80, 81})));
        // Without the auxiliary part 82 carries no result, so the amount comes straight from 71.
        case 83: return wynik(kwota(ZCzesciaPomocnicza() ? 82 : 71));
        }
    }

    void Rozliczenie() {
        switch (pole) {
        case 87: return wynik(sumaOdDo(84, 86));
        // This and the next field are the same difference taken both ways, so at most one is above
        // 0.
        case 88: return wynik(nieujemna(kwota(83) - kwota(87)));
        case 89: return wynik(nieujemna(kwota(87) - kwota(83)));
        case 95: return IloscZalacznikowZPrzychodami(naWlasneNazwisko);
        case 96: return IloscZalacznikowZPrzychodami(zeSpolek);
        case 97: return IloscZalacznikowZOdliczeniami(alias::pitO, "PIT-O", 44, 72);
        case 98: return IloscZalacznikowZOdliczeniami(alias::pitD, "PIT-D", 47, 76);
        case 99: case 100: case 101: return wymagane();
        case 102: return koniecPol();
        }
    }
    // clang-format on

    /// An annex without a year gives none.
    void RokPodatkowy() {
        // The typed date is kept apart from the new one, because each annex is compared with what
        // was typed. One annex with a different year is enough to replace it, even if others
        // agree, and of several the last wins.
        const QDate wpisany = data(pole);
        QDate nowy = wpisany;
        for (const tZrodloKopii& zrodlo : zrodlaKopii()) {
            const tInnyFormularz zalacznik = formularz(zrodlo.Alias);
            if (const QDate wZalaczniku = zalacznik.data(zrodlo.Pole);
                zalacznik.wlaczony() && wZalaczniku.isValid() && wZalaczniku != wpisany)
                nowy = wZalaczniku;
        }
        // With no valid date typed and none in the annexes, the year falls back to the first day
        // of rokEdycji.
        if (!nowy.isValid())
            wynikData({rokEdycji, 1, 1});
        else if (nowy != wpisany)
            wynikData(nowy);
    }

    bool JestKtorys(tAliasy aliasy) const {
        return std::ranges::any_of(aliasy, [&](const char* alias) { return formularz(alias).obecny(); });
    }

    void PrzychodZZalacznikow(const tWierszPrzychodow& wiersz) {
        // Without an annex the typed amount stays as it is.
        if (!JestKtorys(wiersz.Aliasy))
            return;
        // For field 21 this is 9 + 21 - 19 = 11 in PIT-28/A; for 27 it is 59 + 27 - 25 = 61 in
        // PIT-28/B.
        const int wZalaczniku = wiersz.PierwszeWZalaczniku + pole - wiersz.Stawki.Od;
        Real przychod = 0;
        for (const char* alias : wiersz.Aliasy)
            przychod += formularz(alias).kwota(wZalaczniku);
        // Tests for a sum below 0. Annexes may offset one another, so the sum is judged and not
        // the single amounts: 100 and -150 give a message and 0.
        if (nadwyzka(0, przychod)) {
            informacja("W poz." + poz() + " skorygowano ujemną kwotę przychodu pochodzącą z zał." + wiersz.Symbol +
                       " z poz." + QString::number(wZalaczniku) + ".");
        }
        wynik(nieujemna(przychod));
    }

    /// While a return is being filled in, deductions that come before any revenue are no cause for a message.
    bool PrzychodZnany() const { return kwota(36) > 0 || dokument; }

    void BezPrzychodowZPitO(const QString& odCzego) {
        if (dokument && kwota(36) == 0)
            uwaga("Nie wpisano przychodów a w PIT-O wpisano odliczenia od " + odCzego + ".");
    }

    /// What 42 and 43 take beyond the revenue is reported at 45, so the limit is never below 0.
    void OdliczeniaOdPrzychoduZPitO() {
        // With 1000 in 36, 300 in 42 and 200 in 43 the limit is 500; 700 from PIT-O is then cut to
        // 500 and reported as 200 too much.
        const Real limit = nieujemna(kwota(36) - suma({42, 43}));
        const tInnyFormularz pitO = formularz(alias::pitO);
        if (!pitO.obecny()) {
            // A typed amount draws a warning but is not changed; the sum in 45 is what gets
            // capped.
            if (const Real ponad = nadwyzka(kwota(pole), limit)) {
                ostrzezenie("Kwota w poz." + poz() + " przekracza o " + tekstKwoty(ponad) +
                            "zł kwotę z poz.36 pomniejszoną o kwoty z poz.42 i 43.");
            }
            return;
        }
        const Real odliczenia = pitO.kwota(27);
        // The condition holds back the message alone. The amount is cut to the limit below in
        // either case.
        if (const Real ponad = nadwyzka(odliczenia, limit); ponad && PrzychodZnany()) {
            informacja("Skorygowano: Kwota w poz." + poz() + " przeniesiona z PIT-O z poz.27 była większa o " +
                       tekstKwoty(ponad) + "zł od kwoty przychodu z poz.36 pomniejszonej o kwoty z poz.42 i 43.");
            BezPrzychodowZPitO("przychodów");
        }
        wynik(std::min(odliczenia, limit));
    }

    void SumaOdliczen() {
        const Real odliczenia = sumaOdDo(42, 44);
        if (const Real ponad = nadwyzka(odliczenia, kwota(36)); ponad && PrzychodZnany()) {
            informacja("Skorygowano: Suma odliczeń z poz.42, 43 i 44 przekracza o " + tekstKwoty(ponad) +
                       "zł kwotę przychodu z poz.36");
        }
        wynik(std::min(odliczenia, kwota(36)));
    }

    void KwotaZPitD(int czescPodatnika, int calosc) {
        // Without PIT-D the field is left to the user, as with the other annexes.
        if (const tInnyFormularz pitD = formularz(alias::pitD); pitD.obecny())
            wynik(UdzialPodatnikaWPitD(pitD, czescPodatnika, calosc));
    }

    /// Compared as it would be stored, so that a fraction of a grosz is no correction.
    void OdliczeniaWStawce(int udzial, int przychod) {
        const Real odliczenia = Pola().Zaokraglij(kwota(50) * kwota(udzial) / 100);
        if (nadwyzka(odliczenia, kwota(przychod))) {
            informacja("Skorygowano: Kwota z poz." + poz() + " przekraczała kwotę przychodu z poz." + poz(przychod) +
                       ".");
        }
        // The cap matters for 56 to 60, which subtract this amount from the same revenue without a
        // floor at 0.
        wynik(std::min(odliczenia, kwota(przychod)));
    }

    /// The reduced rate is set by the tax office for each taxpayer, so this lump sum is typed.
    void SprawdzRyczaltObnizony() {
        if (dokument && kwota(59) != 0 && kwota(65) == 0)
            uwaga("Brak obliczonej kwoty w poz.65");
    }

    void SprawdzSkladkeZdrowotna() {
        // A warning and no correction: 71 stops at 0 when the contribution is larger than the lump
        // sum.
        if (nadwyzka(kwota(70), kwota(69)))
            ostrzezenie("Kwota składki zdrowotnej w poz." + poz() + " przekracza kwotę ryczałtu z poz.69 !");
    }

    /// For a typed deduction from the lump sum; `skad` says where its limit stands.
    void SprawdzOdliczenie(Real limit, const QString& skad) {
        // The typed amount stays even when it is too large, and the fields that subtract it, 75
        // and 82, stop at 0. For 81 the limit already allows for 80: with 100 in 79 and 60 in 80
        // it is 40.
        if (const Real ponad = nadwyzka(kwota(pole), limit)) {
            ostrzezenie("Kwota z poz." + poz() + " przekracza kwotę podatku " + skad + " o " + tekstKwoty(ponad) +
                        "zł.");
        }
    }

    void OdliczeniaOdRyczaltuZPitO() {
        const tInnyFormularz pitO = formularz(alias::pitO);
        // Field 72 is typed when there is no PIT-O, so it gets the same check as the other typed
        // deductions.
        if (!pitO.obecny())
            return SprawdzOdliczenie(kwota(71), "z poz.71");
        const Real odliczenia = pitO.kwota(46);
        if (nadwyzka(odliczenia, kwota(71))) {
            informacja("Skorygowano: Kwota z poz." + poz() +
                       " pochodzącą z poz.46 załącznika PIT-O przekraczała kwotę podatku z poz.71");
            BezPrzychodowZPitO("podatku");
        }
        wynik(std::min(odliczenia, kwota(71)));
    }

    // Looks at the deductions and leaves out 73, 75, 77 to 79 and 82, since those are the results
    // this answer decides about. Field 70 is not here either, because it is already taken off in
    // 71.
    bool ZCzesciaPomocnicza() const { return czesciPomocnicze || !rowne(suma({72, 74, 76, 80, 81}), 0); }

    void WynikPomocniczy(Real obliczona) {
        // The six results of the auxiliary part go through here, so they are filled in or left out
        // together.
        if (ZCzesciaPomocnicza())
            wynik(obliczona);
        else
            wynikBezZera(0);
    }

    /// Counts the annexes in the set. Without any, the number is typed and must agree with `kwotyZalacznikow`;
    /// `czegoBrak` says what is missing when there are none, and `poleKwot` is where.
    void IloscZalacznikow(tAliasy aliasy, const QString& symbol, Real kwotyZalacznikow, const QString& czegoBrak,
                          int poleKwot) {
        // Presence is tested with obecny but the count uses wlaczony, so annexes that are present
        // but not switched on can give 0.
        if (JestKtorys(aliasy))
            wynikNumer(std::ranges::count_if(aliasy, [&](const char* alias) { return formularz(alias).wlaczony(); }));
        else if (dokument && numer(pole) == 0 && kwotyZalacznikow != 0)
            uwaga("W poz." + poz() + " nie wypisano ilości załączników " + symbol + ".");
        else if (dokument && numer(pole) > 0 && kwotyZalacznikow == 0)
            ostrzezenie("W poz." + poz() + " wpisano ilość załączników " + symbol + " a " + czegoBrak, poleKwot);
    }

    void IloscZalacznikowZPrzychodami(const tWierszPrzychodow& wiersz) {
        // The total is the field after the last rate: 24 for the range 19 to 23, and 30 for 25 to
        // 29.
        const auto [pierwsze, ostatnie] = wiersz.Stawki;
        IloscZalacznikow(wiersz.Aliasy, wiersz.Symbol, kwota(ostatnie + 1),
                         QString("w poz.%1 do %2 nie wpisano przychodów.").arg(pierwsze).arg(ostatnie), pierwsze);
    }

    void IloscZalacznikowZOdliczeniami(const char* alias, const QString& symbol, int odPrzychodu, int odRyczaltu) {
        // The temporary array lives until the call ends, which is as long as the span made from it
        // is used. IloscZalacznikow must not keep that span.
        IloscZalacznikow(std::array{alias}, symbol, suma({odPrzychodu, odRyczaltu}),
                         QString("w poz.%1 lub/i %2 nie wpisano odliczeń.").arg(odPrzychodu).arg(odRyczaltu), pole);
    }
};

} // namespace

void ObliczPit28(const tPytanieOPole& pytanie) {
    tRegulyPit28(pytanie).Oblicz();
}
