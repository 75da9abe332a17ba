/*
 * Answers questions that the rules of both annexes ask: which return is attached, how the spouses
 * file, and what names and amounts to carry over.
 */
#include "modules/runtime/ulgi/reguly_ulg.h"

#include "modules/runtime/aliasy.h"
#include "modules/runtime/zeznanie/sposob_opodatkowania.h"

bool tRegulyUlg::przyPit28() const {
    return przy(alias::pit28);
}

bool tRegulyUlg::przyPit36Lub37() const {
    return przy(alias::pit36) || przy(alias::pit37);
}

bool tRegulyUlg::wspolnie() const {
    return ZaznaczonoSposob({zMalzonkiem});
}

bool tRegulyUlg::bezSposobu() const {
    return przyPit36Lub37() && !ZaznaczonoSposob({indywidualnie, zMalzonkiem, samotnyRodzic});
}

bool tRegulyUlg::ZaznaczonoSposob(tNumery kratki) const {
    // PIT-36 goes first if both are attached. With neither, the disabled PIT-37 makes the answer
    // false.
    const tInnyFormularz zeznanie = formularz(przy(alias::pit36) ? alias::pit36 : alias::pit37);
    return zeznanie.wlaczony() && zeznanie.zaznaczono(poleSposobu, kratki);
}

QString NazwiskaMalzonkow(const tOdczyt& zalacznik, int nazwisko, int nazwiskoMalzonka) {
    // Capitals do not matter, but "Kowalski" and "Kowalska" count as different and both are kept.
    if (zalacznik.tekst(nazwisko).toUpper() == zalacznik.tekst(nazwiskoMalzonka).toUpper())
        return zalacznik.wypelnione({nazwisko, nazwisko + 1, nazwiskoMalzonka + 1});
    return zalacznik.wypelnione({nazwisko, nazwisko + 1, nazwiskoMalzonka, nazwiskoMalzonka + 1});
}

Real UdzialPodatnikaWPitD(const tOdczyt& pitD, int udzialPodatnika, int czesc) {
    // Shares of 0 and 500 give 0; without shares a part of 500 is taken whole.
    const bool podzielona = pitD.kwota(udzialPodatnika) != 0 || pitD.kwota(udzialPodatnika + 1) != 0;
    return pitD.kwota(podzielona ? udzialPodatnika : czesc);
}
