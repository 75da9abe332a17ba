#pragma once

#include <QStringList>

#include <memory>
#include <vector>

inline constexpr int domyslneMinZnakow = 4;

/// Only longer words are remembered or imported.
inline int MinZnakow = domyslneMinZnakow;
/// The forms' fields use the dictionaries.
inline bool AutoSlownik = true;
/// Typed words are added to the dictionaries.
inline bool AutoZapamSlow = false;

/// Named word lists, kept as the sections of one INI file. Names and words are blind to letter case.
///
/// Wherever a field's `nazwa` is asked for, it is a dictionary, an alias, or several of them between commas.
class TARVDict {
public:
    static constexpr int maxDlugoscSlowa = 255;

    /// Whether a dictionary takes it: one storable line that is not too long.
    static bool CzyPoprawneSlowo(const QString& slowo);

    // Declarations, made before Wczytaj. While there are none, every name is a dictionary.
    void DodajAlias(const QString& alias, const QString& slowniki, bool pojedynczeSlowa);
    void DodajSlownik(const QString& slownik, const QString& opis);

    void SetNazwaZbioru(const QString& plik) { nazwaZbioru_ = plik; }
    const QString& GetNazwaZbioru() const { return nazwaZbioru_; }

    /// Drops whatever was not saved.
    void Wczytaj();
    /// Writes the changes since the last save. When it answers false they are kept for the next time.
    bool Zapisz();

    bool CzyJestSlownik(const QString& nazwa) const;
    /// The dictionaries that the name stands for, in order.
    QStringList DajListeSlownikow(const QString& nazwa) const;
    int IleSlownikowAliasu(const QString& nazwa) const;
    /// One of them, counted from 1; the name itself when there are fewer.
    QString DajSlownikAliasu(const QString& nazwa, int numer) const;
    /// False when the name's entries are whole texts, such as "Nowy Sącz", and not words.
    bool CzyPojedynczeSlowa(const QString& nazwa) const;
    /// The alphabetically first word of the name's dictionaries that begins so; empty when there is none.
    QString Podpowiedz(const QString& nazwa, const QString& poczatek) const;

    // The loaded dictionaries, in the order of their names.
    int LiczbaSlownikow() const { return static_cast<int>(slowniki_.size()); }
    QString DajNazweSlownika(int indeks) const;
    /// -1 when it is not loaded.
    int IndeksSlownika(const QString& slownik) const;
    /// Its declared title, else its name; empty when it is not loaded.
    QString DajOpisSlownika(const QString& slownik) const;
    /// In alphabetical order.
    QStringList DajSlowa(const QString& slownik) const;

    /// Adds a word that is longer than MinZnakow, when the name stands for exactly one dictionary.
    void DodajSlowo(const QString& nazwa, const QString& slowo);
    void DodajSlowa(const QString& nazwa, const QStringList& slowa);
    /// DodajSlowo for a typed word, so only with AutoZapamSlow.
    void ZapamietajSlowo(const QString& nazwa, const QString& slowo);
    /// Replaces the words of a loaded dictionary.
    void UstawSlowa(const QString& slownik, const QStringList& slowa);

private:
    struct Alias {
        QString Nazwa;
        QStringList Slowniki;
        bool PojedynczeSlowa;
    };
    struct Opis {
        QString Nazwa;
        QString Tytul;
    };
    struct Slownik {
        QString Nazwa;
        QStringList Slowa;
        /// Since the last save.
        QStringList Dodane;
        QStringList Usuniete;
    };

    Slownik& ZapewnijSlownik(const QString& nazwa);

    QString nazwaZbioru_;
    std::vector<Alias> aliasy_;
    std::vector<Opis> opisy_;
    std::vector<Slownik> slowniki_;
};

/// The program's dictionaries; null while they are switched off, and always in a loadable library.
inline std::unique_ptr<TARVDict> GlobalnySlownik;
