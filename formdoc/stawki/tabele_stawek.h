#pragma once

#include "platform/real.h"

#include <QMap>
#include <QSet>
#include <QString>

/// The sections of the program's INI file that hold the tax scale and the general social-insurance rates.
inline constexpr char sekcjaSkali[] = "strukPodDoch";
inline constexpr char sekcjaStawek[] = "StawkiZUS";

/// The values are kept in a taxpayer's file.
enum class tRodzajTabeli { Indywidualna = 1, Ogolna = 2 };

struct tMiesiacRoku {
    int Rok = 0;
    int Miesiac = 0;
};

/// The social-insurance rates that concern a taxpayer: the general table, and the taxpayer's own, which lies over it.
/// A rate, such as "StEmer", holds from the month for which it is entered until the next entry.
/// Changes stay here until Zapisz.
class TTabeleStawek {
public:
    /// Taxpayer 0 has only the general table; employee 0 is the taxpayer in person.
    TTabeleStawek(int podatnik, int pracownik);

    /// The table that the taxpayer has chosen, else the one that the entries for that month suggest.
    tRodzajTabeli Obowiazujaca(tMiesiacRoku okres) const;
    void Wybierz(tRodzajTabeli rodzaj) { wybrana_ = static_cast<int>(rodzaj); }

    /// In per cent; 0 before the rate's first entry.
    Real Stawka(tRodzajTabeli rodzaj, const QString& nazwa, tMiesiacRoku okres) const;
    /// Leaves no entry for a value that holds without one.
    void UstawStawke(tRodzajTabeli rodzaj, const QString& nazwa, tMiesiacRoku okres, Real procent);

    /// Writes the changes of both tables, and which of them the taxpayer uses.
    /// False when the person has been told that this failed.
    [[nodiscard]] bool Zapisz(tRodzajTabeli obowiazujaca);

private:
    struct tTabela {
        QString Plik;
        QString Sekcja;
        QMap<QString, QString> Wpisy; ///< by key in capitals, so each rate's entries stand in the order of time
        QSet<QString> Zmienione;

        void Wczytaj(const QString& plik, const QString& sekcja);
        bool Zapisz();
    };

    tTabela ogolna_;
    tTabela indywidualna_;
    QString kluczWyboru_; ///< empty without a taxpayer
    int wybrana_ = 0;
};
