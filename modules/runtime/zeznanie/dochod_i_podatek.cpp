/*
 * Works out deductions, shared expenses, the tax base and the amounts taken off the tax. Each rule
 * acts on the field `pole` and reads the others by number. Where PIT/O is present its totals are
 * taken and cut to the limit; without it the typed amounts stay and are only checked. The spouse's
 * field directly follows the taxpayer's, so the rules reach one from the other by adding or
 * subtracting 1. The rules that split an expense look at `zmienione` first, so that an amount the
 * person has just typed is not overwritten.
 */
#include "modules/runtime/aliasy.h"
#include "modules/runtime/ulgi/reguly_ulg.h"
#include "modules/runtime/zeznanie/reguly_zeznania.h"

namespace {

// The totals of PIT/O for the taxpayer; the spouse's are the next fields.
constexpr int odDochoduWPitO = 27;
constexpr int odPodatkuWPitO = 46;

constexpr char brakPewnosci[] = "Ponieważ z poz.6 nie zaznaczono żadnego kwadratu nie ma pewności że ";

QString Czyje(tOsoba osoba) {
    return osoba == tOsoba::Podatnik ? "podatnika" : "małżonka";
}

} // namespace

void tRegulyZeznania::sumaMalzonka(const QString& nazwa, tNumery pola) {
    const Real razem = suma(pola);
    // The total is set in any case; only the remark depends on the return not being joint.
    wynikBezZera(razem);
    if (razem != 0 && !wspolnie())
        uwaga("Niepotrzebnie wypełniono " + nazwa + " małżonka.. " + zaznaczWspolne + nazwa + " małżonka !");
}

void tRegulyZeznania::tylkoWeWspolnym(const QString& czynnosc) {
    if (kwota(pole) != 0 && !wspolnie())
        uwaga("Niepotrzebnie " + czynnosc + " kwotę małżonka w poz." + poz() + ". " + zaznaczWspolne +
              "kwotę małżonka !");
}

void tRegulyZeznania::dochodPoOdliczeniach(Real dochod, const QString& poczatekKorekty) {
    // The shortfall is the excess of 0 over the income: -250 is reported as 250 and the result is
    // 0.
    if (const Real brak = nadwyzka(0, dochod))
        informacja(poczatekKorekty + tekstKwoty(brak) + "zł.");
    wynik(nieujemna(dochod));
}

void tRegulyZeznania::odliczeniaOdDochodu(tOsoba osoba, int dochod, int przychod) {
    // A loss counts as a limit of 0, so that no deduction fits in it.
    const Real limit = nieujemna(kwota(dochod));
    const tInnyFormularz pitO = formularz(alias::pitO);
    if (!pitO.obecny()) {
        if (const Real ponad = nadwyzka(kwota(pole), limit)) {
            ostrzezenie("Kwota odliczeń z poz." + poz() + " jest większa od kwoty dochodu z poz." + poz(dochod) +
                        " o " + tekstKwoty(ponad) + "zł !");
        }
        return;
    }
    const Real odliczenia = pitO.kwota(PoleOsoby(osoba, odDochoduWPitO));
    if (nadwyzka(odliczenia, limit)) {
        informacja("Skorygowano kwotę odliczeń z zał.PIT-O " + Czyje(osoba) + " do wysokości dochodu z poz." +
                   poz(dochod) + ".");
        if (dokument && kwota(przychod) == 0)
            uwaga("Nie wpisano przychodów " + Czyje(osoba) + " a w PIT-O wpisano odliczenia od przychodów.");
    }
    // Deductions of 5000 against an income of 3000 give 3000 here, after the message above.
    wynikBezZera(std::min(odliczenia, limit));
}

Real tRegulyZeznania::dochodOsoby(tOsoba osoba, int dochod, Real odliczenia, const QString& poczatek) {
    if (nadwyzka(odliczenia, kwota(dochod)))
        informacja(poczatek + " kwotę odliczeń " + Czyje(osoba) + " do wysokości dochodu z poz." + poz(dochod) + ".");
    return nieujemna(kwota(dochod) - odliczenia);
}

void tRegulyZeznania::KwotaZPitD(int czescPodatnika, int calosc) {
    const tInnyFormularz pitD = formularz(alias::pitD);
    // Without PIT/D no result is set, so the field keeps its amount.
    if (pitD.obecny())
        wynikBezZera(UdzialPodatnikaWPitD(pitD, czescPodatnika, calosc));
}

void tRegulyZeznania::odliczoneWRoku(int doOdliczenia, Real limit) {
    bezZeraGdy(kwota(doOdliczenia) == 0);
    // The outer nieujemna turns a negative limit into 0. Of 800 with a limit of 500, 500 is
    // deducted now and doOdliczeniaPozniej leaves 300.
    wynik(nieujemna(std::min(kwota(doOdliczenia), limit)));
}

void tRegulyZeznania::doOdliczeniaPozniej(int doOdliczenia, int odliczone) {
    bezZeraGdy(kwota(doOdliczenia) == 0);
    wynik(kwota(doOdliczenia) - kwota(odliczone));
}

void tRegulyZeznania::czescPodatnika(int calosc, Real dochodPodatnika, Real dochodMalzonka) {
    CzescWCalosci(calosc);
    // The person has just typed this part: it stays, even above the whole, which CzescWCalosci has
    // already reported.
    if (zmienione == pole)
        return;
    bezNiezgodnosci();
    const Real wydatki = kwota(calosc);
    // The spouse's part was typed, so the taxpayer gets the rest: of 1000 with 300 typed, 700;
    // with 1200 typed, 0.
    if (zmienione == pole + 1)
        return wynikBezZera(nieujemna(wydatki - kwota(pole + 1)));

    const Real dochody = dochodPodatnika + dochodMalzonka;
    // Incomes that add up to 0 cannot be divided by, so the whole is taken as the starting share.
    const Real wedlugDochodu = rowne(dochody, 0) ? wydatki : wydatki * dochodPodatnika / dochody;
    const Real ponadDochodMalzonka = wydatki - dochodMalzonka;
    // The share by income is held to the taxpayer's income, but raised to what the spouse's income
    // cannot take. Expenses of 5000 with incomes of 3000 and 1000: the share is 3750, held to
    // 3000, then raised to 4000, which leaves 1000 to the spouse. The outer bounds keep the result
    // between 0 and the whole.
    wynikBezZera(nieujemna(std::min(wydatki, std::max(std::min(wedlugDochodu, dochodPodatnika), ponadDochodMalzonka))));
}

void tRegulyZeznania::czescMalzonka(int calosc) {
    CzescWCalosci(calosc);
    if (zmienione == pole)
        return;
    bezNiezgodnosci();
    // The taxpayer's part is the field before, so the two add up to the whole unless that part
    // alone exceeds it; then this one is 0.
    wynikBezZera(nieujemna(kwota(calosc) - kwota(pole - 1)));
}

Real tRegulyZeznania::czescDoOdliczenia(tOsoba osoba, int calosc, int czescPodatnika) const {
    const Real wszystko = nieujemna(kwota(calosc));
    const Real podatnika = std::min(nieujemna(kwota(czescPodatnika)), wszystko);
    // The taxpayer's part is served first: of 1000, with 700 and 500 typed, the taxpayer deducts
    // 700 and the spouse the remaining 300.
    return osoba == tOsoba::Podatnik ? podatnika : std::min(nieujemna(kwota(czescPodatnika + 1)), wszystko - podatnika);
}

void tRegulyZeznania::CzescWCalosci(int calosc) {
    if (const Real ponad = nadwyzka(kwota(pole), kwota(calosc))) {
        ostrzezenie("Kwota z poz." + poz() + " jest większa od kwoty z poz." + poz(calosc) + " o " + tekstKwoty(ponad) +
                    "zł !");
    }
}

void tRegulyZeznania::podstawaOpodatkowania(int dochod) {
    if (kwota(dochod) > 0 && bezSposobu())
        ostrzezenie(brakPewnosci + ("podstawa opodatkowania w poz." + poz()) + " jest poprawnie obliczona !");
    // A joint income of 50000 gives a base of 25000, so tax read off the scale for this field
    // covers one half only.
    wynik(odPolowy() ? kwota(dochod) / 2 : kwota(dochod));
}

void tRegulyZeznania::ostrzezOSposobie(Real podatek) {
    if (podatek > 0 && bezSposobu())
        ostrzezenie(brakPewnosci + ("podatek w poz." + poz()) + " jest poprawnie obliczony !");
}

void tRegulyZeznania::sprawdzSkale() {
    // The missing year is reported alone and at field 5, not at the field being worked out.
    if (rok(poleRoku) == 0)
        blad("Brak daty w poz.5 - nie mogę obliczyć podatku !", poleRoku);
    else if (Pola().Kontekst.StanSkali != tStanSkali::Dobra)
        blad("Pusta lub niewłaściwa skala podatkowa !");
}

void tRegulyZeznania::skladkaZdrowotna(tOsoba osoba, const tOdliczeniaOdPodatku& pola) {
    // One message for the two, at the last of them that is filled in.
    const bool obie = kwota(pola.Skladka + 1) != 0;
    // Contributions of 500 and 300 against a tax of 600 exceed it by 200. A negative tax counts as
    // 0.
    const Real ponad = nadwyzka(suma({pola.Skladka, pola.Skladka + 1}), nieujemna(kwota(pola.Podatek)));
    if (ponad == 0 || obie != (osoba == tOsoba::Malzonek))
        return;
    const QString co = obie ? "Suma składek z poz." + poz(pola.Skladka) + " i " : "Kwota składki z poz.";
    ostrzezenie(co + poz() + " jest większa od kwoty podatku z poz." + poz(pola.Podatek) + " o " + tekstKwoty(ponad) +
                "zł !");
}

void tRegulyZeznania::odliczeniaOdPodatku(tOsoba osoba, const tOdliczeniaOdPodatku& pola) {
    const Real limit = kwota(pola.Podatek) - suma({pola.Skladka, pola.Skladka + 1});
    const tInnyFormularz pitO = formularz(alias::pitO);
    if (!pitO.obecny())
        return SprawdzWpisaneOdliczenia(osoba, pola, limit);

    // The limit is common to both spouses, so it is compared with their sum. If that fits, each
    // keeps the full amount; if not, the limit is shared in proportion. With 500 and 300 against
    // 600, the taxpayer gets 600 * 500 / 800 = 375 and the spouse 225.
    const Real razem = pitO.suma({odPodatkuWPitO, odPodatkuWPitO + 1});
    const Real osoby = pitO.kwota(PoleOsoby(osoba, odPodatkuWPitO));
    if (!nadwyzka(razem, limit))
        return wynikBezZera(osoby);

    informacja("Skorygowano kwotę odliczeń z PIT-O " + Czyje(osoba) + " tak aby suma odliczeń z poz." +
               pola.SumaOdliczen + " podatku po odjęciu kwoty składek zdrowotnych.");
    // Contributions above the tax leave nothing to share out.
    const Real zmniejszone = limit > 0 ? limit * osoby / razem : 0;
    if (dokument && zmniejszone > 0 && kwota(osoba == tOsoba::Podatnik ? pola.Przychod : pola.PrzychodMalzonka) == 0)
        uwaga("Nie wpisano przychodów " + Czyje(osoba) + pola.Spojnik + " w PIT-O wpisano odliczenia od podatku.");
    wynikBezZera(zmniejszone);
}

void tRegulyZeznania::SprawdzWpisaneOdliczenia(tOsoba osoba, const tOdliczeniaOdPodatku& pola, Real limit) {
    const bool obie = kwota(pola.Odliczenia + 1) != 0;
    const Real ponad = nadwyzka(suma({pola.Odliczenia, pola.Odliczenia + 1}), limit);
    // Contributions above the tax make the limit negative, and even deductions of 0 then exceed
    // it. The test of kwota(pole) keeps a field without an amount from being reported.
    if (ponad == 0 || kwota(pole) <= 0 || obie != (osoba == tOsoba::Malzonek))
        return;
    const QString co = obie ? "Suma odliczeń z poz." + poz(pola.Odliczenia) + " i " : "Kwota odliczeń z poz.";
    ostrzezenie(co + poz() + " jest większa od kwoty podatku z poz." + poz(pola.Podatek) +
                " pomniejszonego o kwotę składki z poz." + poz(pola.Skladka) + " i " + poz(pola.Skladka + 1) + ". o " +
                tekstKwoty(ponad) + "zł !");
}
