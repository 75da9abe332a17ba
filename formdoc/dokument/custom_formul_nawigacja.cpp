// The order in which the editor moves between fields and boxes.

#include "formdoc/dokument/custom_formul.h"

#include <algorithm>

namespace {

/// How many numbers in a row may be no field before the form counts as ended.
constexpr int maxProbPola = 40;
constexpr int maxProbKratki = 3;

enum tKierunek { Wstecz = -1, Naprzod = 1 };

/// A walk over the fields of one sheet. Field 0 is both its start and its end.
struct TWedrowka {
    const TCustomFormul& Formularz;
    const QList<quint16>& Kolejnosc;
    tKierunek Kierunek;
    bool PomijajObliczone;

    TNrPola Od(TNrPola start) const {
        const TNrPola glowne = Formularz.PoleGlowne(start);
        const bool jestKopia = ZKopiami() && glowne.Pole != 0;
        if (jestKopia || Kierunek == Naprzod) {
            QList<TNrPola> kopie = Kopie(jestKopia ? glowne : start);
            kopie.remove(0, kopie.indexOf(start) + 1);
            if (const TNrPola kopia = PierwszeDoEdycji(kopie); kopia.Pole != 0)
                return kopia;
        }

        TNrPola pole = jestKopia ? glowne : start;
        for (int proba = 0; proba < maxProbPola; ++proba) {
            pole.Pole = Sasiad(pole.Pole);
            if (pole.Pole == 0)
                break;
            if (const TNrPola cel = WejdzNa(pole); cel.Pole != 0)
                return cel;
        }
        return {};
    }

private:
    bool ZKopiami() const { return Formularz.DajParamFormul().KopiePol; }

    QList<TNrPola> Kopie(TNrPola pole) const {
        QList<TNrPola> kopie = ZKopiami() ? Formularz.DajKopiePola(pole) : QList<TNrPola>();
        if (Kierunek == Wstecz)
            std::ranges::reverse(kopie);
        return kopie;
    }

    TNrPola PierwszeDoEdycji(const QList<TNrPola>& pola) const {
        const auto pole =
            std::ranges::find_if(pola, [&](TNrPola p) { return !PomijajObliczone || !Formularz.PoleObliczone(p); });
        return pole == pola.end() ? TNrPola() : *pole;
    }

    /// A copy is reached through its main field, not at its own number.
    TNrPola WejdzNa(TNrPola pole) const {
        const QList<TNrPola> kopie = Kopie(pole);
        const bool tylkoKopia = ZKopiami() && kopie.isEmpty() && Formularz.PoleGlowne(pole).Pole != 0;
        if (tylkoKopia || Formularz.DajPolozeniePola(pole).Strona == 0)
            return {};
        return PierwszeDoEdycji(kopie.isEmpty() ? QList{pole} : kopie);
    }

    quint16 Sasiad(quint16 pole) const {
        if (const qsizetype miejsce = Kolejnosc.indexOf(pole); miejsce >= 0)
            return Kolejnosc.value(miejsce + Kierunek);
        for (int proba = 1; proba <= maxProbPola; ++proba) {
            const int numer = pole + proba * Kierunek;
            if (numer < 1 || (Kolejnosc.isEmpty() && numer > Formularz.MaxPoleNawigacji))
                break;
            if (Kolejnosc.isEmpty() || Kolejnosc.contains(numer))
                return static_cast<quint16>(numer);
        }
        return 0;
    }
};

int SasiedniaKratka(const TCustomFormul& formularz, TNrPola klucz, int kratka, tKierunek kierunek) {
    for (int proba = 0; proba < maxProbKratki; ++proba) {
        kratka += kierunek;
        if (kratka < 1)
            break;
        const tPolozeniePola polozenie = formularz.DajPolozeniePola(klucz, kratka);
        if (polozenie.Strona != 0)
            return polozenie.Rodzaj == tRodzajPola::Przelacznik ? kratka : 0;
    }
    return 0;
}

} // namespace

TNrPola TCustomFormul::NastepnePole(TNrPola klucz, bool pomijajObliczone) const {
    const TWedrowka wedrowka{*this, kolejnoscPol_, Naprzod, pomijajObliczone};
    const TNrPola pole = wedrowka.Od(klucz);
    return pole.Pole != 0 ? pole : wedrowka.Od(IdPola(0, klucz.Stronica + 1));
}

TNrPola TCustomFormul::PoprzedniePole(TNrPola klucz, bool pomijajObliczone) const {
    return TWedrowka{*this, kolejnoscPol_, Wstecz, pomijajObliczone}.Od(klucz);
}

int TCustomFormul::NastepnaKratka(TNrPola klucz, int kratka) const {
    return SasiedniaKratka(*this, klucz, std::max(kratka, 1), Naprzod);
}

int TCustomFormul::PoprzedniaKratka(TNrPola klucz, int kratka) const {
    return SasiedniaKratka(*this, klucz, kratka, Wstecz);
}
