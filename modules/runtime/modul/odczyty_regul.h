#pragma once

#include "modules/runtime/dostep/zapis_odczytow.h"
#include "modules/runtime/zaleznosci.h"

#include <QHash>
#include <QMap>
#include <QStringList>

#include <functional>
#include <vector>

/// Which fields each rule of a form reads, found by running every rule over the states of tZapisOdczytow. From this
/// alone come the earlier fields that an edit makes due and the form's dependencies on the other members of its set,
/// so that no list of them is kept by hand beside the rules.
class tOdczytyRegul {
public:
    /// `regula` runs the rule of one field of `kolejnosc` and adds what it reads to the record's Odczytane, which
    /// holds what the states before read already; `jestKwota` tells the amounts.
    tOdczytyRegul(const std::vector<int>& kolejnosc, const tZrodlaKopii& kopie,
                  const std::function<void(int pole, tZapisOdczytow& zapis)>& regula,
                  const std::function<bool(int pole)>& jestKwota);

    /// The fields before this one in the order of calculation whose rules read it, or ask whether it was typed into.
    const std::vector<int>& Wstecz(int zmienione) const;

    /// For each member that the rules read, apart from the fields copied from it, lines such as
    /// "134..201=PITM.29,30": from the first reader up to the last amount of the form, which all follow from it.
    /// Readers that are at most two positions apart, as a taxpayer's and a spouse's are, share a line.
    QMap<QString, QStringList> LinieZaleznosci() const;

    /// What the rule of the field reads, other than the field itself.
    QSet<tPoleCzlonka> Odczyty(int pole) const { return odczyty_.value(pole); }

private:
    QHash<int, QSet<tPoleCzlonka>> odczyty_;
    QHash<int, std::vector<int>> wstecz_;
    QMap<QString, QMap<int, QSet<int>>> zCzlonkow_; ///< by alias, by reader: the fields of the member
    int ostatniaKwota_ = 0;
};
