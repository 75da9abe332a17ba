/*
 * Splits a deduction between PIT-28 and the PIT-36/37 returns, then divides each part between the
 * spouses. A call answers for the one field in `pole`, while a call with 0 asks for recalculation
 * of the fields tied to the one just changed. Memory fields record which amount was typed last;
 * Wpisane() consults them, so a typed amount stays and its counterpart is derived from it.
 */
#include "modules/pitd/podzial.h"

void tRegulyPodzialu::Oblicz() {
    const tCzesc& ryczalt = podzial_.Ryczalt;
    const tCzesc& ogolne = podzial_.Ogolne;
    if (pole == 0)
        SiegnijWstecz();
    else if (pole == ryczalt.Kwota)
        CzescRyczaltu();
    else if (pole == ogolne.Kwota)
        wynikBezZera(nieujemna(kwota(podzial_.Calosc) - kwota(ryczalt.Kwota)));
    else if (wsrod(pole, {ryczalt.Podatnika, ryczalt.Malzonka()}))
        UdzialWRyczalcie();
    else if (wsrod(pole, {ogolne.Podatnika, ogolne.Malzonka()}))
        UdzialWOgolnych();
    else if (pole == podzial_.Pamiec)
        Zapamietaj({ryczalt.Kwota});
    else if (pole == ryczalt.Pamiec)
        Zapamietaj({ryczalt.Podatnika, ryczalt.Malzonka()});
    else if (pole == ogolne.Pamiec)
        Zapamietaj({ogolne.Podatnika, ogolne.Malzonka()});
}

/// A typed field is itself asked about again: it may be one that this return has no use for, or just emptied.
void tRegulyPodzialu::SiegnijWstecz() {
    if (zmienione == podzial_.Ryczalt.Kwota)
        przelicz(zmienione.Numer());
    for (const tCzesc& czesc : {podzial_.Ryczalt, podzial_.Ogolne}) {
        if (wsrod(zmienione, {czesc.Podatnika, czesc.Malzonka()})) {
            przelicz(czesc.Podatnika);
            przelicz(czesc.Malzonka());
        }
    }
}

void tRegulyPodzialu::CzescRyczaltu() {
    const Real calosc = kwota(podzial_.Calosc);
    // With PIT-28 the whole deduction goes to this part until the person types another amount
    // here.
    if (przyPit28() && !Wpisane({pole}, podzial_.Pamiec))
        wynikBezZera(nieujemna(calosc));
    if (nadwyzka(kwota(pole), calosc))
        ostrzezenie("Kwota z poz." + poz() + " jest większa od kwoty odliczeń z poz." + poz(podzial_.Calosc) + " !");
}

void tRegulyPodzialu::UdzialWRyczalcie() {
    if (przyPit36Lub37())
        return wynik(0);
    Udzial(podzial_.Ryczalt, podzial_.Ogolne,
           "Nie można składać jednocześnie dwóch PIT-28 i deklaracji PIT-36 lub 37.");
}

void tRegulyPodzialu::UdzialWOgolnych() {
    if (przyPit28()) {
        bezZeraGdy(podzial_.PusteUdzialy);
        return wynik(0);
    }
    const tCzesc& czesc = podzial_.Ogolne;
    if (pole == czesc.Malzonka() && wspolnie() && suma({czesc.Podatnika, pole}) != 0) {
        uwaga("Wypełniono poz." + poz(czesc.Podatnika) + " i/lub " + poz() +
              " mimo zaznaczenia w zeznaniu w poz.6 kwadratu \"2.wspólnie z małżonkiem\".");
    }
    Udzial(czesc, podzial_.Ryczalt, podzial_.ZaDuzoZeznan);
}

void tRegulyPodzialu::Udzial(const tCzesc& czesc, const tCzesc& druga, const QString& zaDuzoZeznan) {
    Real udzial = kwota(pole);
    const int wpisany = Wpisane({czesc.Podatnika, czesc.Malzonka()}, czesc.Pamiec);
    // A share typed as 0 leaves the whole to the other spouse.
    if (wpisany && wpisany != pole) {
        // With a part of 1000 and 600 typed for one spouse, the other gets 400. With 1200 typed
        // the other gets 0, and the check of the sum below reports a difference of 200.
        udzial = nieujemna(kwota(czesc.Kwota) - kwota(wpisany));
        wynik(udzial);
    }
    if (!dokument || pole != czesc.Malzonka())
        return;

    // Two spouses file two returns at most.
    if (kwota(druga.Kwota) != 0 && kwota(czesc.Podatnika) != 0 && udzial != 0)
        ostrzezenie(zaDuzoZeznan);
    // A sum of 0 passes, because then the part has not been divided at all.
    if (const Real razem = kwota(czesc.Podatnika) + udzial; !rowne(razem, 0) && !rowne(razem, kwota(czesc.Kwota))) {
        ostrzezenie("Suma kwot w poz." + poz(czesc.Podatnika) + " i " + poz() + " jest różna od kwoty w poz." +
                    poz(czesc.Kwota) + " o " + tekstKwoty(razem - kwota(czesc.Kwota)) + " zł.");
    }
}

int tRegulyPodzialu::Wpisane(tNumery pola, int pamiec) const {
    // The field just changed goes before the memory, which may still name an earlier one.
    const int ostatnie = wsrod(zmienione, pola) ? zmienione.Numer() : tekst(pamiec).toInt();
    // An emptied field no longer counts, and neither does empty memory, which toInt() turns into
    // 0.
    return wsrod(ostatnie, pola) && wypelniono(ostatnie) ? ostatnie : 0;
}

void tRegulyPodzialu::Zapamietaj(tNumery pola) {
    // Here `pole` is the memory field itself, so its old number survives as long as that field
    // stays filled and no other of `pola` is typed.
    const int wpisane = Wpisane(pola, pole);
    zmienTekst(wpisane ? QString::number(wpisane) : QString());
}
