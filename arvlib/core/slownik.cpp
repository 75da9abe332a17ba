/*
 * Holds lists of words in memory, each stored as one INI section whose keys are the words, and
 * completes what a person types from them. Names given by callers may be aliases or comma lists,
 * which DajListeSlownikow resolves. Edits change Slowa at once and are noted in Dodane and
 * Usuniete, from which Zapisz updates the file key by key. Aliases and titles are to be declared
 * before Wczytaj, since they decide which sections it takes.
 */
#include "arvlib/core/slownik.h"

#include "arvlib/core/ini_file.h"
#include "arvlib/core/klepsydra.h"
#include "platform/code_page.h"
#include "platform/collation.h"

#include <QSet>

#include <algorithm>

namespace {

constexpr int maxDlugoscNazwy = 50;

bool Wczesniej(const QString& a, const QString& b) {
    return platform::CompareTexts(a, b) < 0;
}

bool TakieSame(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// Null when no item has that name.
auto* Znajdz(auto& lista, const QString& nazwa) {
    // The pointer leads into the list itself, so it must not be used after an insertion there.
    const auto trafiony = std::ranges::find_if(lista, [&](const auto& wpis) { return TakieSame(wpis.Nazwa, nazwa); });
    return trafiony == lista.end() ? nullptr : &*trafiony;
}

QStringList Uporzadkowane(QStringList slowa) {
    slowa.removeAll(QString());
    std::stable_sort(slowa.begin(), slowa.end(), Wczesniej);
    // Only neighbours are compared, so the sort has to come first; of words that differ just in
    // case, the first in the run stays.
    slowa.erase(std::unique(slowa.begin(), slowa.end(), TakieSame), slowa.end());
    return slowa;
}

/// Here letter case counts: a corrected capital is a change to be saved.
QStringList Bez(QStringList slowa, const QStringList& pomijane) {
    const QSet<QString> zbior(pomijane.begin(), pomijane.end());
    slowa.removeIf([&](const QString& slowo) { return zbior.contains(slowo); });
    return slowa;
}

} // namespace

bool TARVDict::CzyPoprawneSlowo(const QString& slowo) {
    const auto sterujacy = [](QChar znak) { return znak < ' '; };
    return !slowo.isEmpty() && slowo.size() <= maxDlugoscSlowa && std::ranges::none_of(slowo, sterujacy) &&
           platform::IsStorable(slowo);
}

void TARVDict::DodajAlias(const QString& alias, const QString& slowniki, bool pojedynczeSlowa) {
    // The names are not trimmed: "A, B" gives "A" and " B".
    aliasy_.push_back({alias, slowniki.split(','), pojedynczeSlowa});
}

void TARVDict::DodajSlownik(const QString& slownik, const QString& opis) {
    opisy_.push_back({slownik, opis});
}

void TARVDict::Wczytaj() {
    const tKlepsydra klepsydra;
    const TIniFile plik(nazwaZbioru_);
    // Drops the notes of unsaved additions and deletions too, so changes not yet written by Zapisz
    // are lost here.
    slowniki_.clear();
    // Declared dictionaries exist even when the file has no section for them, so that UstawSlowa
    // and DajOpisSlownika find them.
    for (const Opis& opis : opisy_)
        ZapewnijSlownik(opis.Nazwa);
    for (const QString& sekcja : plik.ReadSections()) {
        if (CzyJestSlownik(sekcja))
            ZapewnijSlownik(sekcja).Slowa = Uporzadkowane(plik.ReadSection(sekcja));
    }
}

bool TARVDict::Zapisz() {
    const auto zapisany = [](const Slownik& slownik) { return slownik.Dodane.isEmpty() && slownik.Usuniete.isEmpty(); };
    if (std::ranges::all_of(slowniki_, zapisany))
        return true;

    const tKlepsydra klepsydra;
    TIniFile plik(nazwaZbioru_);
    // Leaving here keeps Dodane and Usuniete, so a later Zapisz tries the same changes again.
    if (plik.Nieczytelny())
        return false;
    for (const Slownik& slownik : slowniki_) {
        // Deletions first, for a word that was deleted and added again.
        for (const QString& slowo : slownik.Usuniete)
            plik.DeleteKey(slownik.Nazwa, slowo);
        for (const QString& slowo : slownik.Dodane)
            plik.WriteString(slownik.Nazwa, slowo, {});
    }
    if (!plik.UpdateFile())
        return false;

    // The notes are cleared only after UpdateFile succeeded; cleared earlier, a failed write would
    // make the next Zapisz report success with nothing to do.
    for (Slownik& slownik : slowniki_) {
        slownik.Dodane.clear();
        slownik.Usuniete.clear();
    }
    return true;
}

bool TARVDict::CzyJestSlownik(const QString& nazwa) const {
    // With nothing declared, every section of the file counts as a dictionary.
    const bool bezDeklaracji = aliasy_.empty() && opisy_.empty();
    return !nazwa.isEmpty() && (bezDeklaracji || Znajdz(opisy_, nazwa) || Znajdz(aliasy_, nazwa));
}

QStringList TARVDict::DajListeSlownikow(const QString& nazwa) const {
    QStringList slowniki;
    // Splitting an empty text gives one empty part, so an empty name is handled apart and yields
    // no dictionaries.
    for (const QString& czesc : nazwa.isEmpty() ? QStringList() : nazwa.split(',')) {
        const Alias* alias = Znajdz(aliasy_, czesc);
        // A part that is no alias stands for itself, and aliases are resolved one level deep. If X
        // stands for "A,B", then "X,C" gives A, B and C.
        slowniki += alias ? alias->Slowniki : QStringList{czesc};
    }
    for (QString& slownik : slowniki)
        slownik.truncate(maxDlugoscNazwy);
    return slowniki;
}

int TARVDict::IleSlownikowAliasu(const QString& nazwa) const {
    return static_cast<int>(DajListeSlownikow(nazwa).size());
}

QString TARVDict::DajSlownikAliasu(const QString& nazwa, int numer) const {
    // Numbers start at 1; one out of range gives the name itself back.
    return DajListeSlownikow(nazwa).value(numer - 1, nazwa);
}

bool TARVDict::CzyPojedynczeSlowa(const QString& nazwa) const {
    return std::ranges::any_of(nazwa.split(','), [this](const QString& czesc) {
        const Alias* alias = Znajdz(aliasy_, czesc);
        // A plain dictionary counts as one of single words, so one such part in a comma list is
        // enough for true.
        return !alias || alias->PojedynczeSlowa;
    });
}

QString TARVDict::Podpowiedz(const QString& nazwa, const QString& poczatek) const {
    QString najlepsze;
    // Each word starts with an empty text, so without this the first word would be offered before
    // anything is typed.
    if (poczatek.isEmpty())
        return najlepsze;
    for (const QString& slownik : DajListeSlownikow(nazwa)) {
        const QStringList slowa = DajSlowa(slownik);
        // Slowa is sorted, so the first match is the dictionary's earliest. Between dictionaries
        // the earlier word wins: for "ko", Kot from one and Kos from another give Kos.
        const auto slowo = std::ranges::find_if(
            slowa, [&](const QString& kandydat) { return kandydat.startsWith(poczatek, Qt::CaseInsensitive); });
        if (slowo != slowa.end() && (najlepsze.isEmpty() || Wczesniej(*slowo, najlepsze)))
            najlepsze = *slowo;
    }
    return najlepsze;
}

QString TARVDict::DajNazweSlownika(int indeks) const {
    return indeks >= 0 && indeks < LiczbaSlownikow() ? slowniki_[indeks].Nazwa : QString();
}

int TARVDict::IndeksSlownika(const QString& slownik) const {
    const Slownik* wczytany = Znajdz(slowniki_, slownik);
    // The index is the distance from the start of the list, so it can change when ZapewnijSlownik
    // inserts another dictionary.
    return wczytany ? static_cast<int>(wczytany - slowniki_.data()) : -1;
}

QString TARVDict::DajOpisSlownika(const QString& slownik) const {
    if (!Znajdz(slowniki_, slownik))
        return {};
    const Opis* opis = Znajdz(opisy_, slownik);
    return opis ? opis->Tytul : slownik;
}

QStringList TARVDict::DajSlowa(const QString& slownik) const {
    const Slownik* wczytany = Znajdz(slowniki_, slownik);
    return wczytany ? wczytany->Slowa : QStringList();
}

void TARVDict::DodajSlowo(const QString& nazwa, const QString& slowo) {
    // A word needs more than MinZnakow characters: with 2, "kot" passes and "ul" does not. The
    // name must also lead to exactly one dictionary, or it would be unclear where the word
    // belongs.
    if (slowo.size() <= MinZnakow || !CzyPoprawneSlowo(slowo) || !CzyJestSlownik(nazwa) ||
        IleSlownikowAliasu(nazwa) != 1)
        return;

    Slownik& slownik = ZapewnijSlownik(DajSlownikAliasu(nazwa, 1));
    // Relies on Slowa being sorted by this same Wczesniej, as only the word at the insertion point
    // is checked for being a duplicate. If it differs just in letter case, the spelling already
    // there stays.
    const auto miejsce = std::lower_bound(slownik.Slowa.cbegin(), slownik.Slowa.cend(), slowo, Wczesniej);
    if (miejsce != slownik.Slowa.cend() && TakieSame(*miejsce, slowo))
        return;
    slownik.Slowa.insert(miejsce, slowo);
    slownik.Dodane << slowo;
}

void TARVDict::DodajSlowa(const QString& nazwa, const QStringList& slowa) {
    // In order, so that no word has to shift those that came just before it.
    for (const QString& slowo : Uporzadkowane(slowa))
        DodajSlowo(nazwa, slowo);
}

void TARVDict::ZapamietajSlowo(const QString& nazwa, const QString& slowo) {
    if (AutoZapamSlow)
        DodajSlowo(nazwa, slowo);
}

void TARVDict::UstawSlowa(const QString& slownik, const QStringList& slowa) {
    Slownik* wczytany = Znajdz(slowniki_, slownik);
    if (!wczytany)
        return;

    // With kot and pies held and Kot, pies and ryba given, kot is deleted, pies kept, and Kot and
    // ryba are new. As keys are blind to case, Zapisz must delete kot before it writes Kot.
    const QStringList usuniete = Bez(wczytany->Slowa, slowa);
    const QStringList zachowane = Bez(wczytany->Slowa, usuniete);
    QStringList nowe = Bez(slowa, zachowane);
    // Only new words are checked; one that came from the file stays even if it would not pass.
    // MinZnakow does not apply here.
    nowe.removeIf([](const QString& slowo) { return !CzyPoprawneSlowo(slowo); });

    wczytany->Slowa = Uporzadkowane(zachowane + nowe);
    // Additions are taken from the finished list, so a new word that Uporzadkowane dropped as a
    // duplicate is not written. A word added since the last save and now removed leaves Dodane, or
    // Zapisz would write it back.
    wczytany->Dodane = Bez(wczytany->Dodane, usuniete) + Bez(wczytany->Slowa, zachowane);
    wczytany->Usuniete += usuniete;
}

TARVDict::Slownik& TARVDict::ZapewnijSlownik(const QString& nazwa) {
    if (Slownik* wczytany = Znajdz(slowniki_, nazwa))
        return *wczytany;
    // Inserting at the upper bound keeps the dictionaries sorted by name. The reference is good
    // only until the next insertion, which may move the elements.
    return *slowniki_.insert(std::ranges::upper_bound(slowniki_, nazwa, Wczesniej, &Slownik::Nazwa), Slownik{nazwa});
}
