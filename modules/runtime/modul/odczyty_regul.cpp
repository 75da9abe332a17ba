/*
 * Finds what a form's rules read by running them once, when the object is built. The constructor
 * collects the reads of each field, then splits them into reads of later fields of the form and
 * reads of other members. The two queries afterwards use only these indexes and run no rule.
 */
#include "modules/runtime/modul/odczyty_regul.h"

#include <algorithm>
#include <utility>

namespace {

/// Readers this far apart share a line of dependencies.
constexpr int odstepWLinii = 2;

bool JestKopia(const tZrodlaKopii& kopie, int pole, const tPoleCzlonka& odczyt) {
    return std::ranges::any_of(kopie.value(pole), [&](const tZrodloKopii& zrodlo) {
        return zrodlo.Alias == odczyt.Alias && (zrodlo.Pole == odczyt.Pole || zrodlo.PoleMalzonka == odczyt.Pole);
    });
}

// Sorted because a QSet gives its values in no fixed order: 30 and 29 must come out as "29,30".
QString ListaPol(QList<int> pola) {
    std::ranges::sort(pola);
    QStringList liczby;
    for (const int pole : pola)
        liczby << QString::number(pole);
    return liczby.join(',');
}

} // namespace

tOdczytyRegul::tOdczytyRegul(const std::vector<int>& kolejnosc, const tZrodlaKopii& kopie,
                             const std::function<void(int, tZapisOdczytow&)>& regula,
                             const std::function<bool(int)>& jestKwota) {
    QHash<int, int> miejsca;
    for (int miejsce = 0; miejsce < std::ssize(kolejnosc); ++miejsce) {
        const int pole = kolejnosc[miejsce];
        // A field listed twice keeps its first place, and its second listing cannot make it the
        // last amount.
        if (miejsca.contains(pole))
            continue;
        miejsca.insert(pole, miejsce);
        if (jestKwota(pole))
            ostatniaKwota_ = pole;
    }
    for (const int pole : miejsca.keys()) {
        QSet<tPoleCzlonka>& odczyty = odczyty_[pole];
        // One set gathers the reads of all states, as most of them read what an earlier one did.
        for (int stan = 0; stan < tZapisOdczytow::iloscStanow; ++stan) {
            tZapisOdczytow zapis(stan);
            zapis.Odczytane = std::move(odczyty);
            regula(pole, zapis);
            odczyty = std::move(zapis.Odczytane);
        }
        // An empty alias means the form itself.
        odczyty.remove({QString(), pole});
    }

    for (const auto& [pole, odczyty] : odczyty_.asKeyValueRange()) {
        for (const tPoleCzlonka& odczyt : odczyty) {
            if (!odczyt.Alias.isEmpty()) {
                if (!JestKopia(kopie, pole, odczyt))
                    zCzlonkow_[odczyt.Alias][pole].insert(odczyt.Pole);
            } else if (miejsca.contains(odczyt.Pole) && miejsca.value(pole) < miejsca.value(odczyt.Pole)) {
                // With the order 10, 20, 30, a rule of 10 that reads 30 puts 10 under 30; a rule
                // of 30 that reads 10 adds nothing.
                wstecz_[odczyt.Pole].push_back(pole);
            }
        }
    }
    // The hash was walked in no set order, so the order of calculation is restored here.
    for (std::vector<int>& pola : wstecz_)
        std::ranges::sort(pola, {}, [&](int pole) { return miejsca.value(pole); });
}

const std::vector<int>& tOdczytyRegul::Wstecz(int zmienione) const {
    static const std::vector<int> zadne;
    const auto pola = wstecz_.constFind(zmienione);
    return pola == wstecz_.cend() ? zadne : *pola;
}

QMap<QString, QStringList> tOdczytyRegul::LinieZaleznosci() const {
    QMap<QString, QStringList> linie;
    for (const auto& [alias, czytajace] : zCzlonkow_.asKeyValueRange()) {
        int pierwsze = 0;
        int poprzednie = 0;
        QSet<int> zrodla;
        const auto zamknij = [&] {
            if (!zrodla.isEmpty())
                linie[alias]
                    << QString("%1..%2=%3.%4").arg(pierwsze).arg(ostatniaKwota_).arg(alias, ListaPol(zrodla.values()));
            zrodla.clear();
        };
        for (const auto& [pole, pola] : czytajace.asKeyValueRange()) {
            // The gap is measured from the previous reader, not the first: 134, 136 and 138 share
            // a line, and 141 opens another.
            if (zrodla.isEmpty() || pole - poprzednie > odstepWLinii) {
                zamknij();
                pierwsze = pole;
            }
            zrodla.unite(pola);
            poprzednie = pole;
        }
        zamknij();
    }
    return linie;
}
