/*
 * Expands stated dependencies between forms into two results: text lines for the program, and a
 * map from an own field to its sources. Both go through the entries in the stated order and work
 * out each source number in ZrodloPola, so a line and the map cannot disagree. An entry whose
 * Zrodlo is 0 copies nothing; it gives one line and stays out of the map.
 */
#include "modules/runtime/zaleznosci.h"

#include <QScopeGuard>

namespace {

tZrodloKopii ZrodloPola(const QString& alias, const tZaleznosc& kopie, int pole) {
    const int odstep = pole - kopie.Kopiowane.Od;
    // With no separate spouse number the taxpayer's is used for both, so PoleMalzonka is filled
    // either way. For Kopie({12, 35}, 3), field 13 gives 4 and 4.
    return {alias, kopie.Zrodlo + odstep, (kopie.ZrodloMalzonka ? kopie.ZrodloMalzonka : kopie.Zrodlo) + odstep};
}

QString Linia(const QString& pola, const QString& alias, const QString& zrodla) {
    return pola + '=' + alias + '.' + zrodla;
}

QString LiniaKopii(const QString& alias, const tZaleznosc& kopie, int pole) {
    const tZrodloKopii zrodlo = ZrodloPola(alias, kopie, pole);
    QString zrodla = QString::number(zrodlo.Pole);
    if (kopie.ZrodloMalzonka)
        zrodla += ',' + QString::number(zrodlo.PoleMalzonka);
    return Linia(kopie.Przeliczane.isEmpty() ? QString::number(pole) : kopie.Przeliczane, alias, zrodla);
}

} // namespace

tZaleznosc tZaleznosc::Przelicza(const QString& pola) const {
    tZaleznosc zaleznosc = *this;
    zaleznosc.Przeliczane = pola;
    return zaleznosc;
}

tZaleznosc Kopia(int pole, int zrodlo, int zrodloMalzonka) {
    return Kopie({pole, pole}, zrodlo, zrodloMalzonka);
}

tZaleznosc Kopie(tZakres pola, int pierwszeZrodlo, int pierwszeZrodloMalzonka) {
    return {.Kopiowane = pola, .Zrodlo = pierwszeZrodlo, .ZrodloMalzonka = pierwszeZrodloMalzonka};
}

tZaleznosc Zalezne(const QString& pola, const QString& zrodla) {
    return {.Przeliczane = pola, .Sledzone = zrodla};
}

QStringList LinieZaleznosci(const std::vector<tZaleznosciOd>& zaleznosci, const QMap<QString, QStringList>& dalsze) {
    QStringList linie;
    QMap<QString, QStringList> pozostale = dalsze;
    for (const auto& [alias, pola] : zaleznosci) {
        // Runs as each pass ends, so the further lines follow the member's own. take() removes
        // them, so that an alias stated twice gets them once.
        const auto dodajDalsze = qScopeGuard([&] { linie << pozostale.take(alias); });
        for (const tZaleznosc& zaleznosc : pola) {
            if (!zaleznosc.Zrodlo) {
                linie << Linia(zaleznosc.Przeliczane, alias, zaleznosc.Sledzone);
                continue;
            }
            for (int pole = zaleznosc.Kopiowane.Od; pole <= zaleznosc.Kopiowane.Do; ++pole)
                linie << LiniaKopii(alias, zaleznosc, pole);
        }
    }
    // What is left belongs to aliases not stated above, and comes in the map's key order.
    for (const QStringList& reszta : std::as_const(pozostale))
        linie << reszta;
    return linie;
}

tZrodlaKopii ZrodlaKopii(const std::vector<tZaleznosciOd>& zaleznosci) {
    tZrodlaKopii zrodla;
    for (const auto& [alias, pola] : zaleznosci) {
        for (const tZaleznosc& zaleznosc : pola) {
            for (int pole = zaleznosc.Kopiowane.Od; zaleznosc.Zrodlo && pole <= zaleznosc.Kopiowane.Do; ++pole)
                zrodla[pole].push_back(ZrodloPola(alias, zaleznosc, pole));
        }
    }
    return zrodla;
}
