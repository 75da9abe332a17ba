#include "modules/bpw2/obliczenia.h"

#include "modules/bpw2/pola.h"
#include "modules/runtime/aliasy.h"

#include <array>

namespace {

/// Where a return keeps what the slip takes from it.
struct tPolaZeznania {
    const char* Alias;
    int DoZaplaty;
    int Nazwisko;
    int Imie;
    int Rok;
};

constexpr std::array zeznania{
    tPolaZeznania{alias::pit28, 88, 6, 7, 4},
    tPolaZeznania{alias::pit36, 200, 12, 13, 5},
    tPolaZeznania{alias::pit37, 122, 12, 13, 5},
};

constexpr int cyfrRoku = 4;
constexpr QLatin1StringView tytulPodatku("Podatek za rok ");

/// A field of a further coupon that repeats the first one's.
constexpr bool JestKopia(int pole) {
    return OdcinekPola(pole) > 1 && OdcinekPola(pole) <= iloscOdcinkow && pole != NaOdcinku(2, poleAdnotacji);
}

class tRegulyPrzelewu : public tReguly {
public:
    using tReguly::tReguly;

    void Oblicz() {
        if (pole == 0) {
            if (const std::optional<int> cel = CelWpisuNaKopii())
                przelicz(*cel);
        } else if (JestKopia(pole)) {
            // A copy that was typed into keeps what it gave the first coupon, so that opening changes nothing.
            if (tekst(pole) != tekst(NaPierwszymOdcinku(pole)))
                wynikTekst({});
        } else if (pole == CelWpisuNaKopii()) {
            wynikTekst(tekst(zmienione.Numer()));
        } else {
            PrzejmijZZeznania();
            if (dokument)
                SprawdzKompletnosc();
        }
        if (pole == poleRodzaju && !Sprawdzanie() && !wypelniono(poleZnacznika))
            Pola().SetTekst(poleZnacznika, "1");
    }

private:
    bool Sprawdzanie() const { return Pola().Kontekst.Sprawdzanie; }

    /// The first coupon's field whose copy has just been typed into.
    std::optional<int> CelWpisuNaKopii() const {
        if (Sprawdzanie() || !JestKopia(zmienione.Numer()) || NaPierwszymOdcinku(zmienione.Numer()) == poleAdnotacji)
            return {};
        return NaPierwszymOdcinku(zmienione.Numer());
    }

    void PrzejmijZZeznania() {
        for (const tPolaZeznania& pola : zeznania) {
            if (const tInnyFormularz zeznanie = formularz(pola.Alias); zeznanie.wlaczony())
                return Przejmij(zeznanie, pola);
        }
    }

    void Przejmij(const tOdczyt& zeznanie, const tPolaZeznania& pola) {
        if (pole == poleKwoty) {
            wynik(zeznanie.kwota(pola.DoZaplaty));
        } else if (pole == zleceniodawca.Pierwsza) {
            // A lone blank would pass for a name.
            const QString podatnik = zeznanie.teksty({pola.Nazwisko, pola.Imie});
            wynikTekst(podatnik.trimmed().isEmpty() ? QString() : podatnik);
        } else if (pole == tytul.Pierwsza && zeznanie.wypelniono(pola.Rok)) {
            TytulZRoku(tytulPodatku + zeznanie.tekst(pola.Rok).left(cyfrRoku));
        }
    }

    /// Only a title that the program wrote follows the return's year; one that the person typed stays, even when it
    /// reads like it, such as arrears for another year. A title that reads as the year's own is taken as written here.
    void TytulZRoku(const QString& zRoku) {
        const bool zProgramu = !wypelniono(pole) || tekst(pole) == zRoku || tekst(pole) == tekst(poleTytuluProgramu);
        if (!zProgramu)
            return;
        wynikTekst(zRoku);
        if (!Sprawdzanie() && tekst(poleTytuluProgramu) != zRoku)
            Pola().SetTekst(poleTytuluProgramu, zRoku);
    }

    void SprawdzKompletnosc() {
        if (pole == odbiorca.Pierwsza && brakuje())
            uwaga("Brak nazwy odbiorcy !");
        if (pole == poleRachunkuOdbiorcy && brakuje())
            ostrzezenie("Brak numeru rachunku odbiorcy !");
        if (pole == poleRodzaju && !zaznaczono(pole, {kratkaPrzelewu, kratkaWplaty}))
            ostrzezenie("Nie skreślono jednego z kwadratów W/P (wpłata / przelew).");
        if (pole == poleKwoty && kwota(pole) == 0)
            ostrzezenie("Brak kwoty wpłaty / przelewu !");
        if (pole == poleRachunkuZleceniodawcy && zaznaczono(poleRodzaju, kratkaPrzelewu) && brakuje())
            ostrzezenie("Brak numeru rachunku zleceniodawcy !");
        if (pole == zleceniodawca.Pierwsza && brakuje())
            uwaga("Brak nazwy zleceniodawcy !");
        if (pole == poleDaty && brakuje())
            uwaga("Brak daty wpłaty / przelewu !");
    }
};

} // namespace

void ObliczPrzelew(const tPytanieOPole& pytanie) {
    tRegulyPrzelewu(pytanie).Oblicz();
}

std::vector<tZaleznosciOd> ZaleznosciPrzelewu() {
    std::vector<tZaleznosciOd> zaleznosci;
    zaleznosci.reserve(std::size(zeznania));
    for (const tPolaZeznania& pola : zeznania) {
        zaleznosci.push_back({pola.Alias,
                              {Zalezne("7..8,24", QString::number(pola.DoZaplaty)),
                               Zalezne("9,10,18,19", QString("%1,%2").arg(pola.Nazwisko).arg(pola.Imie)),
                               Zalezne("11", QString::number(pola.Rok))}});
    }
    return zaleznosci;
}
