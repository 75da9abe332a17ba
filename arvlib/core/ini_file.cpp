/*
 * Reads and writes INI settings through an entry taken from the global PlikiIni. A TIniFile
 * obtains the entry when it is made and hands it back when it is destroyed; reads look into the
 * entry's sections, changes go through its Zmien, and UpdateFile asks it to save. The typed reads
 * and writes build on ReadString and WriteString. Lookups leave their flags for a missing key or
 * section on the entry, so these must be checked before the next read.
 */
#include "arvlib/core/ini_file.h"

#include "arvlib/core/blokady.h"
#include "arvlib/core/liczby.h"
#include "arvlib/core/pliki_ini.h"
#include "arvlib/core/string_list_ex.h"
#include "platform/message_box.h"

#include <array>
#include <charconv>
#include <cmath>

using platform::IniDocument;

namespace {

/// " 1.23450000000000E+0003"
QString ZapisNaukowy(Real liczba) {
    constexpr int miejsca = 14;
    constexpr int cyfryWykladnika = 4;
    constexpr int szerokosc = 23;
    // Infinity and NaN have no such notation and are written as an empty value.
    if (!std::isfinite(liczba))
        return {};
    // The spare last byte stays zero and ends the text. A sign, 16 characters of digits and point,
    // and an exponent of up to six characters make 23 at most.
    std::array<char, szerokosc + 1> bufor{};
    std::to_chars(bufor.data(), &bufor.back(), liczba, std::chars_format::scientific, miejsca);
    const QString tekst = QString(bufor.data()).toUpper();
    // Skips the "E" and the sign to reach the exponent's digits. For 1234.5 the "03" after "E+"
    // becomes "0003", which makes 22 characters, and one blank in front fills the width.
    const qsizetype wykladnik = tekst.indexOf('E') + 2;
    return (tekst.first(wykladnik) + tekst.sliced(wykladnik).rightJustified(cyfryWykladnika, '0'))
        .rightJustified(szerokosc);
}

} // namespace

TIniFile::TIniFile(const QString& fileName, TrybyIni tryb)
    : fileName_(fileName), lista_(PlikiIni.Otworz(fileName, tryb | TrybIni::ZachowajKolejnosc)) {}

// A destructor cannot report a failed save, so a caller who must know the outcome calls UpdateFile
// first.
TIniFile::~TIniFile() {
    PlikiIni.Zamknij(lista_);
}

bool TIniFile::UpdateFile() {
    return lista_.Zapisz();
}

bool TIniFile::ZapiszAlboPorzuc() {
    const bool zapisany = lista_.Zapisz();
    if (!zapisany)
        lista_.Porzuc();
    return zapisany;
}

bool TIniFile::Zmieniony() const {
    return lista_.Zmieniony();
}

bool TIniFile::Porzucony() const {
    return lista_.Porzucony();
}

bool TIniFile::BrakKlucza() const {
    return lista_.BrakKlucza;
}

bool TIniFile::BrakSekcji() const {
    return lista_.BrakSekcji;
}

bool TIniFile::BladOdczytu() const {
    return lista_.BladOdczytu();
}

bool TIniFile::Nieczytelny() const {
    return lista_.Nieczytelny();
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const {
    const IniDocument& sekcje = lista_.Sekcje();
    const std::optional<QString> wartosc = sekcje.Value(section, key);
    // A key that is present with an empty value counts as found, and the fallback is not used.
    // BrakSekcji is set only when the key is missing because its whole section is.
    lista_.BrakKlucza = !wartosc;
    lista_.BrakSekcji = !wartosc && !sekcje.HasSection(section);
    return wartosc.value_or(fallback);
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int fallback) const {
    QString tekst = ReadString(section, key);
    // "0x1F" is handed to OdczytajLiczbe as "$1F". Text that it rejects gives the fallback.
    if (tekst.startsWith("0x", Qt::CaseInsensitive))
        tekst.replace(0, 2, '$');
    const OdczytanaLiczba liczba = OdczytajLiczbe(tekst);
    return liczba.KodBledu == 0 ? liczba.Wartosc : fallback;
}

Real TIniFile::ReadFloat(const QString& section, const QString& key, Real fallback) const {
    constexpr int maxDlugosc = 40;
    QString tekst = ReadString(section, key).left(maxDlugosc);
    // "1 234,5" is parsed as 1234.5. Unlike in ReadInteger, only a missing key gives the fallback;
    // for other text the result is whatever Value ParseReal answers. BrakKlucza describes the
    // ReadString just above, so no other read may come between them.
    return BrakKlucza() ? fallback : platform::ParseReal(tekst.replace(',', '.').remove(' ')).Value;
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool fallback) const {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    lista_.Zmien([&](IniDocument& sekcje) { sekcje.SetValue(section, key, value); });
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteFloat(const QString& section, const QString& key, Real value, int decimals) {
    // A negative number of decimals selects the scientific form.
    WriteString(section, key, decimals < 0 ? ZapisNaukowy(value) : platform::FormatReal(value, decimals));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteInteger(section, key, value ? 1 : 0);
}

void TIniFile::DeleteKey(const QString& section, const QString& key) {
    lista_.Zmien([&](IniDocument& sekcje) { sekcje.RemoveKey(section, key); });
}

QStringList TIniFile::ReadSections() const {
    return lista_.Sekcje().SectionNames();
}

QStringList TIniFile::ReadSectionsWithKey(const QString& key) const {
    const IniDocument& sekcje = lista_.Sekcje();
    QStringList nazwy = sekcje.SectionNames();
    nazwy.removeIf([&](const QString& nazwa) { return !sekcje.Value(nazwa, key); });
    return nazwy;
}

bool TIniFile::SectionExists(const QString& section) const {
    // Only BrakSekcji is renewed; BrakKlucza still tells of the last ReadString.
    lista_.BrakSekcji = !lista_.Sekcje().HasSection(section);
    return !lista_.BrakSekcji;
}

QStringList TIniFile::ReadSection(const QString& section) const {
    return lista_.Sekcje().Keys(section);
}

QStringList TIniFile::ReadSectionValues(const QString& section) const {
    return lista_.Sekcje().Lines(section);
}

void TIniFile::WriteSectionValues(const QString& section, const QStringList& lines) {
    // Keys of the section that `lines` does not name are left alone, so this merges rather than
    // replaces.
    for (const QString& linia : lines)
        WriteString(section, NazwaLinii(linia), WartoscLinii(linia));
}

void TIniFile::EraseSection(const QString& section) {
    lista_.Zmien([&](IniDocument& sekcje) { sekcje.RemoveSection(section); });
}

void TIniFile::ClearSection(const QString& section) {
    lista_.Zmien([&](IniDocument& sekcje) { sekcje.ClearSection(section); });
}

bool KopiujSekcjeIni(const QString& zrodlo, const QString& cel, KopiowanieSekcji opcje) {
    const TIniFile plikZrodlowy(zrodlo);
    TIniFile plikDocelowy(cel);
    for (const QString& sekcja : plikZrodlowy.ReadSections()) {
        // The lines are taken before the target section is cleared, so the copy no longer depends
        // on what the source holds.
        const QStringList linie = plikZrodlowy.ReadSectionValues(sekcja);
        if (opcje == KopiowanieSekcji::Zastap)
            plikDocelowy.ClearSection(sekcja);
        plikDocelowy.WriteSectionValues(sekcja, linie);
    }
    // The target is saved even when the source had a read error; the answer is then false although
    // the file may have changed.
    return plikDocelowy.UpdateFile() && !plikZrodlowy.BladOdczytu();
}

bool ZapiszPlikiIni() {
    return PlikiIni.ZapiszWszystkie();
}

void ZapomnijZamknietePlikiIni() {
    PlikiIni.ZapomnijZamkniete(0);
}

bool UsunZbior(const QString& nazwa) {
    try {
        const int blad = OtworzDoZapisu(nazwa, [&] { return platform::RemoveFile(nazwa); });
        // A file that is already gone counts as removed.
        if (blad != 0 && !platform::IsMissing(blad))
            return false;
    } catch (const EIniFileError& blad) {
        platform::ShowInformation(blad.what());
        return false;
    }
    // Reached only once the file is gone. Without it a remembered copy could stand in for the
    // deleted file at the next opening.
    PlikiIni.Zapomnij(nazwa);
    return true;
}
