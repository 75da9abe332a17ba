// A set in the set file: one section of member keys, each with its form, alias, year and taxpayer.

#include "formdoc/zestaw/zestaw_formul.h"

#include "arvlib/core/ini_file.h"
#include "arvlib/core/klepsydra.h"
#include "arvlib/core/teksty.h"
#include "formdoc/dokument/formularze.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/zapis/odczyt_dokumentow.h"
#include "platform/message_box.h"

namespace {

constexpr QLatin1String przedrostekSekcji("zestaw_");
constexpr char przedrostekAliasu[] = "!alias_";
constexpr char przedrostekRoku[] = "!rok_";
constexpr char przedrostekPodatnika[] = "!podat_";

struct tZapisanyCzlonek {
    QString Klucz;
    QString Formularz;
    QString Alias;
    int Rok = 0;
    bool Glowny = false;
};

using tSklad = QList<tZapisanyCzlonek>;

// A set's section is named after its return's key, so that key finds it directly. For an annex's
// key, the first "zestaw_" section that contains the key is taken.
QString SekcjaZestawu(const TIniFile& plik, const QString& klucz) {
    if (plik.SectionExists(przedrostekSekcji + klucz))
        return przedrostekSekcji + klucz;
    for (const QString& sekcja : plik.ReadSectionsWithKey(klucz)) {
        if (sekcja.startsWith(przedrostekSekcji))
            return sekcja;
    }
    return {};
}

tSklad CzytajSklad(const TIniFile& plik, const QString& sekcja, int rok) {
    tSklad sklad;
    for (const QString& klucz : plik.ReadSection(sekcja)) {
        // Keys that start with '!' hold the alias, year and taxpayer of another key and are not
        // members themselves.
        if (klucz.startsWith('!'))
            continue;
        // A missing year falls back to the set's own. The return is the member whose key completes
        // the section's name: K in "zestaw_K".
        sklad.append({.Klucz = klucz,
                      .Formularz = plik.ReadString(sekcja, klucz),
                      .Alias = plik.ReadString(sekcja, przedrostekAliasu + klucz),
                      .Rok = plik.ReadInteger(sekcja, przedrostekRoku + klucz, rok),
                      .Glowny = TaSamaNazwa(sekcja, przedrostekSekcji + klucz)});
    }
    return sklad;
}

/// Empty when no set holds that document; nothing when a set file cannot be read.
std::optional<tSklad> ZnajdzSklad(const QString& klucz, int podatnik, int rok) {
    // The taxpayer's folder for the year comes before the shared one, and the first section found
    // wins.
    for (const QString& katalog : {KatalogRoku(podatnik, rok, false), KatalogDanychWspolnych()}) {
        const TIniFile plik(katalog + NazwaPlikuZestawow());
        // An unreadable file ends the search with no value instead of an empty list, so that
        // Wczytaj does not take the document for one without a set.
        if (plik.Nieczytelny())
            return {};
        if (const QString sekcja = SekcjaZestawu(plik, klucz); !sekcja.isEmpty())
            return CzytajSklad(plik, sekcja, rok);
    }
    return tSklad();
}

/// A member saved in another year is read from there; one missing there, as after a change to the set file, is read
/// from the set's year, lest it open empty and be saved so over its document.
bool WczytajCzlonka(TFormularz& dokument, const tZapisanyCzlonek& czlonek, int podatnik, int rok) {
    if (czlonek.Rok == rok)
        return WczytajDokumentPodatnika(dokument, podatnik, rok);
    if (QString katalog = KatalogPodatnika(podatnik); DolaczKatalogRoku(czlonek.Rok, false, katalog)) {
        // A failed read is passed on as a failure. The set's year is tried just when the read
        // succeeded without finding the document in the base, or when that year's folder is not
        // there.
        if (!WczytajDokumentPodatnika(dokument, podatnik, czlonek.Rok))
            return false;
        if (dokument.ZBazy)
            return true;
    }
    platform::ShowInformation(QString("Formularza %1 nie ma w danych roku %2.\nZostanie wczytany z danych roku %3.")
                                  .arg(czlonek.Alias.isEmpty() ? czlonek.Formularz : czlonek.Alias)
                                  .arg(czlonek.Rok)
                                  .arg(rok));
    return WczytajDokumentPodatnika(dokument, podatnik, rok);
}

} // namespace

// The set is emptied before the file is read, so after a failure its former members are gone.
// Members are attached one by one, then the aliases and descriptions are completed, and the
// dependencies are built once at the end.
bool TZestawFormul::Wczytaj(const QString& klucz, int podatnik, int rok, const QString& formularzGlownego) {
    const tKlepsydra klepsydra;
    Wyczysc();
    const std::optional<tSklad> sklad = ZnajdzSklad(klucz, podatnik, rok);
    if (!sklad)
        return false;

    for (const tZapisanyCzlonek& czlonek : *sklad) {
        // A damaged line must not push a member, least of all the return, out of its place.
        if (Dokument(czlonek.Alias.isEmpty() ? czlonek.Formularz : czlonek.Alias))
            continue;
        if (czlonek.Glowny && !formularzGlownego.isEmpty() && !TaSamaNazwa(czlonek.Formularz, formularzGlownego)) {
            platform::ShowError(
                QString("Zestaw %1 podaje jako zeznanie formularz %2 zamiast %3.\nTen wpis zostanie pominięty.")
                    .arg(czlonek.Klucz, czlonek.Formularz, formularzGlownego));
            continue;
        }
        // A document that is already open and in no set is taken as it stands, without reading it
        // again, so its unsaved changes are kept.
        TFormularz* dokument = ZnajdzFormularz(czlonek.Klucz, podatnik);
        if (!dokument || ZestawFormularza(dokument)) {
            dokument = OtworzFormularz(czlonek.Formularz, czlonek.Klucz);
            if (!dokument) {
                // Remembered so that Zapisz can write these lines back. A return is not, because
                // Zapisz writes nothing for a set without one.
                if (!czlonek.Glowny)
                    bezModulu_.append({czlonek.Klucz, czlonek.Formularz, czlonek.Alias, czlonek.Rok});
                continue;
            }
            if (!WczytajCzlonka(*dokument, czlonek, podatnik, rok))
                return false;
        }
        DodajFormularz({czlonek.Alias, dokument->NazwaFormularza, dokument->DajOpis(), dokument}, czlonek.Glowny);
    }

    // An empty list means that no set holds this key; the open document then becomes the return of
    // a new set. If the list had members but the return was skipped, the annexes stay without
    // completed aliases.
    if (TFormularz* glowny = sklad->isEmpty() ? ZnajdzFormularz(klucz) : Glowny()) {
        UzupelnijAliasy(*glowny);
        OpiszZalaczniki();
    }
    BudujZaleznosci();
    return true;
}

// An unreadable set file counts as an empty one here, so the caller sees no members and gets no
// failure.
void TZestawFormul::WczytajSklad(const QString& klucz, int podatnik, int rok) {
    const tKlepsydra klepsydra;
    Wyczysc();
    for (const tZapisanyCzlonek& czlonek : ZnajdzSklad(klucz, podatnik, rok).value_or(tSklad()))
        DodajFormularz({czlonek.Alias, czlonek.Formularz}, czlonek.Glowny);
}

bool TZestawFormul::Zapisz() const {
    const TFormularz* glowny = Glowny();
    if (!glowny)
        return true;
    TIniFile plik(KatalogRoku(glowny->NrPodatnika(), glowny->RokFormularza(), true) + NazwaPlikuZestawow());
    const QString sekcja = przedrostekSekcji + glowny->KluczFormularza;
    // The section is erased first, so that members detached since the last save do not come back
    // from their old lines.
    plik.EraseSection(sekcja);

    const auto zapisz = [&](const QString& klucz, const QString& formularz, const QString& alias, int rok) {
        plik.WriteString(sekcja, klucz, formularz);
        plik.WriteString(sekcja, przedrostekAliasu + klucz, alias);
        plik.WriteInteger(sekcja, przedrostekRoku + klucz, rok);
        plik.WriteInteger(sekcja, przedrostekPodatnika + klucz, glowny->NrPodatnika());
    };
    // A return alone is 1 + 0, and its section stays erased. With one annex whose module is
    // missing it is 1 + 1, and both are written.
    if (IleOtwartych() + bezModulu_.size() > 1) {
        for (const TFormularz* dokument : DokumentyZestawu())
            zapisz(dokument->KluczFormularza, dokument->NazwaFormularza, dokument->DajAlias(),
                   dokument->RokFormularza());
        for (const tCzlonekBezModulu& czlonek : bezModulu_)
            zapisz(czlonek.Klucz, czlonek.Formularz, czlonek.Alias, czlonek.Rok);
    }
    // Written after the erasure and whatever the number of members, so these entries reach the
    // file even for a return alone.
    for (const auto& [sekcjaWpisu, klucz, wartosc] : Wpisy)
        plik.WriteString(sekcjaWpisu, klucz, wartosc);
    return plik.ZapiszAlboPorzuc();
}

bool TZestawFormul::BezModulu(const tCzlonekZestawu& czlonek) const {
    return std::ranges::any_of(bezModulu_, [&](const tCzlonekBezModulu& bez) {
        // A remembered line may have an empty alias, while a listed member has had the form's name
        // put in its place; the same substitution is needed here for them to match.
        return TaSamaNazwa(bez.Formularz, czlonek.Formularz) &&
               TaSamaNazwa(bez.Alias.isEmpty() ? bez.Formularz : bez.Alias, czlonek.Alias);
    });
}
