// The calculations that a document offers; formdoc/obliczenia/ carries them out.

#include "formdoc/dokument/custom_formul.h"

#include "formdoc/dokument/tekst_wartosci.h"
#include "formdoc/obliczenia/obliczenia.h"

bool TCustomFormul::Oblicz(const tZlecenieObliczen& zlecenie) {
    return obliczenia_->Oblicz(zlecenie);
}

bool TCustomFormul::ObliczZakres(TNrPola zmienione, TNrPola od, bool trybZakresu) {
    return Oblicz({.Zmienione = zmienione, .Od = od, .FormatujZakres = trybZakresu});
}

bool TCustomFormul::PrzeliczPoZmianie(TNrPola zmienione) {
    return Oblicz({.Zmienione = zmienione, .Od = zmienione, .Wpisane = true});
}

bool TCustomFormul::PrzeliczPoZmianieZakresu(TNrPola zmienione, TNrPola od) {
    return ObliczZakres(zmienione, od, true);
}

bool TCustomFormul::ObliczCaly() {
    return PrzeliczPoZmianieZakresu(zadnePole, calyFormularz);
}

bool TCustomFormul::ObliczOdNowa() {
    obliczenia_->ZapomnijNadpisane();
    return ObliczCaly();
}

void TCustomFormul::SprawdzCaly() {
    Oblicz({.TylkoSprawdz = true});
}

void TCustomFormul::SprawdzPrzedWydrukiem() {
    UstawFlageDokumentu(true);
    SprawdzCaly();
}

void TCustomFormul::ObliczPrzyOtwarciu() {
    // A saved document follows today's tables and annexes too; only what it records as typed stays.
    if (!std::exchange(obliczonyPrzyOtwarciu_, true))
        ObliczCaly();
}

void TCustomFormul::ObliczWzory(const QStringList& linie) {
    QList<TNrPola> pola;
    for (const QString& linia : linie) {
        if (const TNrPola pole = PoleLinii(*this, linia); pole.Pole != 0)
            pola << pole;
    }
    obliczenia_->Formatuj(pola);
}

bool TCustomFormul::Kontroluj(TNrPola od, TNrPola doPola, TNrPola zmienione) {
    return obliczenia_->Kontroluj({zmienione, od, doPola});
}

int TCustomFormul::SprawdzPole(TNrPola klucz) {
    return obliczenia_->SprawdzPole(klucz);
}

void TCustomFormul::UstawFlageDokumentu(bool flaga) {
    if (std::exchange(flagaDokumentu_, flaga) != flaga)
        obliczenia_->UniewaznijKomunikaty();
}

int TCustomFormul::Zagniezdzenie() const {
    return obliczenia_->Zagniezdzenie();
}
