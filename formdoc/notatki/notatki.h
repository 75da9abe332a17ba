#pragma once

#include <QString>

#include <array>
#include <map>
#include <set>

class TIniFile;

/// Who sees a note: one document, a taxpayer's documents of the same form, or all documents of that form.
enum class tZakresNotatki { Dokument = 0, Podatnik = 1, Wszystkie = 2 };

struct tNotatka {
    QString Tekst; ///< with CR LF between lines; empty for no note
    tZakresNotatki Zakres = tZakresNotatki::Dokument;

    bool operator==(const tNotatka&) const = default;
};

/// The notes of one scope by the names of their fields, as one section of a file keeps them.
class TSekcjaNotatek {
public:
    QString Daj(const QString& nazwa) const;
    /// An empty text removes the note.
    void Ustaw(const QString& nazwa, const QString& tekst);

    void Wczytaj(const TIniFile& plik, const QString& sekcja);
    void ZapiszWszystkie(TIniFile& plik, const QString& sekcja) const;

    /// Some note was set or removed since it was read or written.
    bool Zmieniona() const { return !zmienione_.empty(); }
    void PrzejmijZmiany(const TSekcjaNotatek& zrodlo);
    /// Leaves the section's other notes alone, for other documents write there too.
    void ZapiszZmiany(TIniFile& plik, const QString& sekcja) const;
    /// The changes are on the disk.
    void OdnotujZapis() { zmienione_.clear(); }

private:
    /// As the keys of a file are.
    struct tBezWielkosciLiter {
        bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
    };

    std::map<QString, QString, tBezWielkosciLiter> teksty_;
    std::set<QString, tBezWielkosciLiter> zmienione_;
};

/// A document's notes. A field shows one: the document's own, else that of all documents, else the taxpayer's.
/// The ones that it hides are kept.
class TNotatki {
public:
    tNotatka Daj(const QString& nazwa) const;
    /// Replaces the note that the field shows.
    void Ustaw(const QString& nazwa, const tNotatka& notatka);

    TSekcjaNotatek& operator[](tZakresNotatki zakres) { return sekcje_[static_cast<int>(zakres)]; }
    const TSekcjaNotatek& operator[](tZakresNotatki zakres) const { return sekcje_[static_cast<int>(zakres)]; }

private:
    std::array<TSekcjaNotatek, 3> sekcje_;
};
