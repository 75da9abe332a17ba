#pragma once

#include "platform/real.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>

#include <span>

struct tStanCzlonka;

/// A field of the document itself (no alias) or of another member of its set.
struct tPoleCzlonka {
    QString Alias;
    int Pole = 0;

    bool operator==(const tPoleCzlonka&) const = default;
};

inline size_t qHash(const tPoleCzlonka& pole, size_t seed = 0) {
    return qHashMulti(seed, pole.Alias, pole.Pole);
}

/// Stands in for a document while a form's rules are surveyed: notes each field that a rule reads, or asks whether
/// it was the one typed into, and answers with the values of a made-up state.
///
/// What a rule reads may depend on what it has read: a branch not taken reads nothing, and neither does the rest of
/// a condition that is already decided. So the survey runs every rule over many states and unites what they read:
/// every field empty, with the other members absent and with them all there; every field filled, with each box ticked
/// and with none; and mixed ones, from sparse to dense, whose fields are empty, small, large or below zero and whose
/// members are absent, present or included, all by a fixed lot.
class tZapisOdczytow {
public:
    static constexpr int iloscStanow = 40;

    /// 0 to iloscStanow - 1.
    explicit tZapisOdczytow(int stan) : stan_(stan) {}

    QSet<tPoleCzlonka> Odczytane;

    /// `alias` is null for the document itself.
    void Odczyt(const QString* alias, int pole) { Odczytane.insert({alias ? *alias : QString(), pole}); }

    Real Kwota(const QString* alias, int pole) const;
    int Numer(const QString* alias, int pole) const;
    QString Tekst(const QString* alias, int pole) const;
    QDate Data(const QString* alias, int pole) const;
    bool Tak(const QString* alias, int pole, std::span<const int> kratki) const;
    tStanCzlonka Czlonek(const QString& alias) const;
    /// Whether the document is to be complete, which brings its remarks about missing entries.
    bool Dokument() const { return stan_ % 2 == 1; }

private:
    enum class tRodzaj : quint8 { Puste, Male, Duze, Ujemne };

    tRodzaj Rodzaj(const QString* alias, int pole) const;
    /// In a mixed state, whether a field or box holds something.
    bool Wypelnione(const QString* alias, int pole, int kratka) const;
    /// The same for the same question in the same state.
    quint32 Los(const QString* alias, int pole, int kratka) const;

    int stan_;
};
