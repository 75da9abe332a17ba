#include "modules/pit28b/obliczenia.h"

#include <array>

namespace {

/// A total, followed by its parts at the five rates.
struct tPrzychod {
    int Razem;

    constexpr tZakres Stawki() const { return {Razem + 1, Razem + 5}; }
    constexpr bool Zawiera(int pole) const { return pole == Razem || Stawki().Zawiera(pole); }
};

struct tSpolka {
    tZakres Wymagane; ///< its name and its first partner
    int Udzial;
    tPrzychod Spolki;
    tPrzychod Podatnika;
};

constexpr std::array spolki{tSpolka{{7, 9}, 20, {21}, {27}}, tSpolka{{33, 35}, 46, {47}, {53}}};

/// The person types either the partnership's revenue or their own part of it, and the other follows by the share.
/// So what is calculated depends on which field was changed.
class tRegulyPit28B : public tReguly {
public:
    using tReguly::tReguly;

    // clang-format off
    void Oblicz() {
        if (pole == 0)
            odnowRok(2);
        bezZeraGdy(true);
        przejmijZZeznania();
        for (const tSpolka& spolka : spolki)
            Spolka(spolka);

        switch (pole) {
        case 1: case 3: case 4: case 5: return Wymagane("poz.");
        case 6: return SprawdzIloscZalacznikow();
        case 59: case 60: case 61: case 62: case 63: return wynik(suma({pole - 31, pole - 5}));
        case 64: return wynik(sumaOdDo(59, 63));
        }
    }
    // clang-format on

private:
    void Spolka(const tSpolka& spolka) {
        if (pole == 0)
            SiegnijWstecz(spolka);
        else if (spolka.Wymagane.Zawiera(pole) && kwota(spolka.Spolki.Razem) > 0)
            Wymagane("poz. ");
        else if (pole == spolka.Udzial)
            SprawdzUdzial(spolka);
        else if (spolka.Spolki.Zawiera(pole))
            PrzychodSpolki(spolka);
        else if (spolka.Podatnika.Zawiera(pole))
            PrzychodPodatnika(spolka);
    }

    void SiegnijWstecz(const tSpolka& spolka) {
        if (zmienione == spolka.Podatnika.Razem)
            przelicz(spolka.Spolki.Razem);
        else if (spolka.Podatnika.Stawki().Zawiera(zmienione.Numer()))
            przelicz(spolka.Spolki.Stawki().Od, spolka.Spolki.Razem); // in the order of calculation the total is last
    }

    void PrzychodSpolki(const tSpolka& spolka) {
        const tPrzychod przychod = spolka.Spolki;
        const bool wpisanoCzescPodatnika = spolka.Podatnika.Stawki().Zawiera(zmienione.Numer());
        const bool razem = pole == przychod.Razem;
        if (razem && zmienione == pole)
            SprawdzWpisanaSume(przychod);
        else if (razem && (wpisanoCzescPodatnika || przychod.Stawki().Zawiera(zmienione.Numer())))
            wynik(SumaStawek(przychod));
        else if (const int czescPodatnika = spolka.Podatnika.Razem + pole - przychod.Razem; zmienione == czescPodatnika)
            wynik(kwota(czescPodatnika) * 100 / Udzial(spolka)); // the other amounts of the partnership stay as typed
    }

    void PrzychodPodatnika(const tSpolka& spolka) {
        const tPrzychod przychod = spolka.Podatnika;
        const bool razem = pole == przychod.Razem;
        const bool zeSpolki = zmienione == spolka.Udzial || spolka.Spolki.Zawiera(zmienione.Numer());
        if (razem && zmienione == pole)
            SprawdzWpisanaSume(przychod);
        else if (razem &&
                 (przychod.Stawki().Zawiera(zmienione.Numer()) || (zeSpolki && ZgodnyZeStawkami(spolka.Spolki))))
            wynik(SumaStawek(przychod)); // of the rounded parts, so that it agrees with the totals at each rate
        else if (zeSpolki)
            wynik(kwota(spolka.Spolki.Razem + pole - przychod.Razem) * Udzial(spolka) / 100);
    }

    /// In per cent; until it is given, all of the revenue is the taxpayer's.
    Real Udzial(const tSpolka& spolka) const { return kwota(spolka.Udzial) == 0 ? 100 : kwota(spolka.Udzial); }

    Real SumaStawek(tPrzychod przychod) const { return sumaOdDo(przychod.Stawki().Od, przychod.Stawki().Do); }

    /// A total typed apart from its rates is carried over by the share on its own.
    bool ZgodnyZeStawkami(tPrzychod przychod) const {
        const Real wStawkach = SumaStawek(przychod);
        return !rowne(wStawkach, 0) && rowne(kwota(przychod.Razem), wStawkach);
    }

    void SprawdzWpisanaSume(tPrzychod przychod) {
        if (const Real wStawkach = SumaStawek(przychod); !rowne(wStawkach, 0) && !rowne(kwota(pole), wStawkach))
            uwaga("Przychód w poz." + poz() + " nie zgodny z sumą przychodów w stawkach");
    }

    void SprawdzUdzial(const tSpolka& spolka) {
        if (kwota(pole) == 0 && !rowne(SumaStawek(spolka.Spolki), 0))
            ostrzezenie("Brak procentu w poz." + poz() + " .");
        else if (kwota(pole) > 100)
            ostrzezenie("Procent w poz." + poz() + " jest większy od 100 .");
    }

    void SprawdzIloscZalacznikow() {
        if (dokument && numer(pole) == 0)
            uwaga("W poz." + poz() + " nie wpisano ilości składanych załączników PIT-28/B.");
    }

    void Wymagane(const QString& przedNumerem) {
        if (brakuje())
            uwaga("Nie wypełniono " + przedNumerem + poz() + ".");
    }
};

} // namespace

void ObliczPit28B(const tPytanieOPole& pytanie) {
    tRegulyPit28B(pytanie).Oblicz();
}
