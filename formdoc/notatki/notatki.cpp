/*
 * Keeps notes in memory by field name and moves them to and from the sections of an ini file.
 * Every change passes through TSekcjaNotatek::Ustaw, which records the name, and it is these names
 * that PrzejmijZmiany and ZapiszZmiany go by. TNotatki lays three such sections over one another
 * and picks the one a field shows.
 */
#include "formdoc/notatki/notatki.h"

#include "arvlib/core/ini_file.h"
#include "formdoc/zapis/dlugie_teksty.h"

namespace {

// The note of field "12" has the key "p12"; keys without this letter are skipped on reading.
constexpr char przedrostekKlucza = 'p';

} // namespace

QString TSekcjaNotatek::Daj(const QString& nazwa) const {
    const auto notatka = teksty_.find(nazwa);
    return notatka == teksty_.end() ? QString() : notatka->second;
}

void TSekcjaNotatek::Ustaw(const QString& nazwa, const QString& tekst) {
    // An unchanged text marks nothing, and neither does removing a note that does not exist, as a
    // missing note reads as empty.
    if (tekst == Daj(nazwa))
        return;
    zmienione_.insert(nazwa);
    if (tekst.isEmpty())
        teksty_.erase(nazwa);
    else
        teksty_[nazwa] = tekst;
}

void TSekcjaNotatek::Wczytaj(const TIniFile& plik, const QString& sekcja) {
    *this = {};
    for (const QString& kluczLinii : plik.ReadSection(sekcja)) {
        const QString klucz = KluczCalegoTekstu(kluczLinii);
        // Several line keys can lead to the same whole text, which is read only once.
        if (!klucz.startsWith(przedrostekKlucza, Qt::CaseInsensitive) || teksty_.contains(klucz.mid(1)))
            continue;
        if (const QString tekst = WczytajDlugiTekst(plik, sekcja, klucz); !tekst.isEmpty())
            teksty_[klucz.mid(1)] = tekst;
    }
}

void TSekcjaNotatek::ZapiszWszystkie(TIniFile& plik, const QString& sekcja) const {
    for (const auto& [nazwa, tekst] : teksty_)
        ZapiszDlugiTekst(plik, sekcja, przedrostekKlucza + nazwa, tekst);
}

void TSekcjaNotatek::PrzejmijZmiany(const TSekcjaNotatek& zrodlo) {
    // A removed note is among the changed names too; Daj gives an empty text for it, so it is
    // removed here as well.
    for (const QString& nazwa : zrodlo.zmienione_)
        Ustaw(nazwa, zrodlo.Daj(nazwa));
}

void TSekcjaNotatek::ZapiszZmiany(TIniFile& plik, const QString& sekcja) const {
    for (const QString& nazwa : zmienione_) {
        // The old text goes first, so that no lines of a longer one remain beside the new text.
        UsunDlugiTekst(plik, sekcja, przedrostekKlucza + nazwa);
        ZapiszDlugiTekst(plik, sekcja, przedrostekKlucza + nazwa, Daj(nazwa));
    }
}

tNotatka TNotatki::Daj(const QString& nazwa) const {
    using enum tZakresNotatki;
    for (const tZakresNotatki zakres : {Dokument, Wszystkie, Podatnik}) {
        if (const QString tekst = (*this)[zakres].Daj(nazwa); !tekst.isEmpty())
            return {tekst, zakres};
    }
    return {};
}

// The shown note is cleared in its own scope before the new one is set, so moving a note from
// Dokument to Podatnik leaves no copy behind. An empty text only clears, after which a note hidden
// until now may show.
void TNotatki::Ustaw(const QString& nazwa, const tNotatka& notatka) {
    (*this)[Daj(nazwa).Zakres].Ustaw(nazwa, {});
    if (!notatka.Tekst.isEmpty())
        (*this)[notatka.Zakres].Ustaw(nazwa, notatka.Tekst);
}
