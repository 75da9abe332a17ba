/*
 * Holds the one module registry of the process and converts it to and from sections of the
 * program's INI file. Each module is a numbered line of fields joined by '~', and the reading and
 * writing functions must agree on their order. Loading first clears the registry, and saving
 * rewrites its sections from memory. The text lookups at the end work on memory alone, so they
 * find nothing until the registry has been loaded or filled.
 */
#include "formdoc/program/rejestr_modulow.h"

#include "arvlib/core/ini_file.h"
#include "arvlib/core/string_list_ex.h"
#include "arvlib/core/teksty.h"
#include "formdoc/program/katalogi.h"
#include "platform/paths.h"

#include <algorithm>

namespace {

constexpr char sekcjaFormularzy[] = "DLL";
constexpr char sekcjaDodatkow[] = "DLLEx";
constexpr char sekcjaProgramow[] = "DLL_Prog";
constexpr char sekcjaKatalogow[] = "DLL_Prog_katDan";
constexpr char sekcjaSprawdzonych[] = "DLL_Prog_Checked";
constexpr char sekcjaPominietych[] = "DLL_Pominiete";
constexpr char sekcjaTresci[] = "DLL_Tresci";
constexpr char kluczWersji[] = "wersja";
// Form entries stored under a lower number are not read, so the scan meets those files as new.
constexpr int wersjaRejestru = 2;
constexpr char separatorPol = '~';

constexpr int dlugoscNazwy = 20;
constexpr int dlugoscOpisu = 180;

/// The fields of a registry line, taken from the left. Those that the line lacks are empty.
class TPolaLinii {
public:
    explicit TPolaLinii(const QString& wartosc) : pola_(wartosc.split(separatorPol)) {}

    // Takes the field out of the list, so the order of calls is the layout of the line. A missing
    // number comes out as 0.
    QString Tekst() { return pola_.isEmpty() ? QString() : pola_.takeFirst(); }
    int Liczba() { return Tekst().toInt(); }
    tFlagiModulu Flagi() { return tFlagiModulu::fromInt(static_cast<quint8>(Liczba())); }

private:
    QStringList pola_;
};

QString Linia(const QStringList& pola) {
    return pola.join(separatorPol);
}

// The order of reading mirrors ZapiszModul: seven fields from the main line, then three from the
// extra one. A new field belongs at the end, where older lines simply read as empty.
trNazw CzytajModulFormularza(TPolaLinii pola, TPolaLinii dodatki) {
    trNazw modul;
    modul.Nazwa = pola.Tekst();
    modul.Skrot = pola.Tekst();
    modul.Plik = pola.Tekst();
    modul.PelnaNazwa = pola.Tekst();
    // Shortening twice does no harm: a stored text of 183 characters is cut to 180 and gets the
    // same three dots again.
    modul.Opis = SkrocOpisModulu(pola.Tekst());
    modul.Flagi = pola.Flagi();
    modul.CzasPliku = pola.Liczba();
    modul.Wersja = static_cast<qint16>(dodatki.Liczba());
    modul.Urzad = dodatki.Tekst();
    modul.MiejsceWDrzewie = dodatki.Tekst();
    return modul;
}

tRProg CzytajModulProgramu(TPolaLinii pola, const TIniFile& ini) {
    tRProg modul;
    modul.Nazwa = pola.Tekst();
    modul.Tekst1 = pola.Tekst();
    modul.Plik = pola.Tekst();
    modul.Tekst2 = pola.Tekst();
    modul.Tekst3 = pola.Tekst();
    modul.Flagi = pola.Flagi();
    modul.CzasPliku = pola.Liczba();
    modul.Rodzaj = static_cast<quint8>(pola.Liczba());
    // The data folder is filed under the module's file name, so Plik must have been read by now.
    modul.KatalogDanych = ini.ReadString(sekcjaKatalogow, modul.Plik);
    return modul;
}

void ZapiszModul(TIniFile& ini, const QString& klucz, const trNazw& modul) {
    ini.WriteString(sekcjaFormularzy, klucz,
                    Linia({modul.Nazwa, modul.Skrot, modul.Plik, modul.PelnaNazwa, modul.Opis,
                           QString::number(modul.Flagi.toInt()), QString::number(modul.CzasPliku)}));
    ini.WriteString(sekcjaDodatkow, klucz, Linia({QString::number(modul.Wersja), modul.Urzad, modul.MiejsceWDrzewie}));
}

void ZapiszModul(TIniFile& ini, const QString& klucz, const tRProg& modul) {
    ini.WriteString(
        sekcjaProgramow, klucz,
        Linia({modul.Nazwa, modul.Tekst1, modul.Plik, modul.Tekst2, modul.Tekst3, QString::number(modul.Flagi.toInt()),
               QString::number(modul.CzasPliku), QString::number(modul.Rodzaj)}));
    // Saving does not erase this section as a whole, so an emptied folder has to be removed by its
    // key.
    if (modul.KatalogDanych.isEmpty())
        ini.DeleteKey(sekcjaKatalogow, modul.Plik);
    else
        ini.WriteString(sekcjaKatalogow, modul.Plik, modul.KatalogDanych);
}

void ZapiszTresci(TIniFile& ini) {
    // Without this, verdicts dropped from memory would live on in the file.
    ini.EraseSection(sekcjaTresci);
    ini.WriteSectionValues(sekcjaTresci, RejestrModulow().Tresci);
}

void ZapiszModuly(TIniFile& ini, const auto& moduly) {
    int numer = 0;
    // Numbering starts at 1, and the module's type picks the ZapiszModul overload. A form module
    // uses the same number in both its sections.
    for (const auto& modul : moduly)
        ZapiszModul(ini, QString::number(++numer), modul);
}

} // namespace

tRejestrModulow& RejestrModulow() {
    static tRejestrModulow rejestr;
    return rejestr;
}

void WczytajRejestrModulow() {
    // The lists below are appended to, so a second load would otherwise double the entries.
    ZwolnijRejestrModulow();
    tRejestrModulow& rejestr = RejestrModulow();
    TIniFile ini(PlikIniProgramu());
    rejestr.ModulySprawdzone = ini.ReadSectionValues(sekcjaSprawdzonych);
    rejestr.PominietePliki = ini.ReadSectionValues(sekcjaPominietych);
    rejestr.Tresci = ini.ReadSectionValues(sekcjaTresci);

    // A missing version reads as 0 and skips the form modules only; program modules are read
    // whatever the version.
    if (ini.ReadInteger(sekcjaFormularzy, kluczWersji, 0) >= wersjaRejestru) {
        for (const QString& linia : ini.ReadSectionValues(sekcjaFormularzy)) {
            const QString klucz = NazwaLinii(linia);
            // The version sits in the same section as the modules and is not one of them.
            if (TaSamaNazwa(klucz, kluczWersji))
                continue;
            rejestr.ModulyFormularzy.push_back(CzytajModulFormularza(
                TPolaLinii(WartoscLinii(linia)), TPolaLinii(ini.ReadString(sekcjaDodatkow, klucz))));
        }
    }
    for (const QString& linia : ini.ReadSectionValues(sekcjaProgramow))
        rejestr.ModulyProgramow.push_back(CzytajModulProgramu(TPolaLinii(WartoscLinii(linia)), ini));
}

void ZapiszRejestrModulow() {
    const tRejestrModulow& rejestr = RejestrModulow();
    TIniFile ini(PlikIniProgramu());
    for (const char* sekcja :
         {sekcjaFormularzy, sekcjaDodatkow, sekcjaProgramow, sekcjaSprawdzonych, sekcjaPominietych})
        ini.EraseSection(sekcja);
    ZapiszModuly(ini, rejestr.ModulyFormularzy);
    // Has to follow the erasing, which removes the version too; without it the next start would
    // ignore the form modules.
    ini.WriteInteger(sekcjaFormularzy, kluczWersji, wersjaRejestru);
    ZapiszModuly(ini, rejestr.ModulyProgramow);
    ini.WriteSectionValues(sekcjaSprawdzonych, rejestr.ModulySprawdzone);
    ini.WriteSectionValues(sekcjaPominietych, rejestr.PominietePliki);
    ZapiszTresci(ini);
}

void ZapiszTresciModulow() {
    TIniFile ini(PlikIniProgramu());
    ZapiszTresci(ini);
    // Were the program to end without its write-back, the next start would have to probe again.
    (void)ini.UpdateFile();
}

void ZwolnijRejestrModulow() {
    // Also forgets the verdict on the program's libraries and which of them were named, so both
    // are worked out afresh.
    RejestrModulow() = {};
}

QString SekcjaAliasow(const QString& modul) {
    return "aliasy_" + modul;
}

QString SkrocOpisModulu(const QString& opis) {
    return opis.size() > dlugoscOpisu ? opis.left(dlugoscOpisu) + "..." : opis;
}

QString TekstModulu(const QString& modul, tTekstModulu tekst) {
    const std::vector<trNazw>& moduly = RejestrModulow().ModulyFormularzy;
    // Only the asked name is cut to 20 characters and put in upper case, so registered names must
    // already have that form to be found.
    const auto wpis = std::ranges::find(moduly, modul.left(dlugoscNazwy).toUpper(), &trNazw::Nazwa);
    if (wpis == moduly.end())
        return {};
    switch (tekst) {
    case tTekstModulu::Skrot: return wpis->Skrot;
    // The entry comes from an editable INI file; one that holds more than a bare file name is
    // answered as empty.
    case tTekstModulu::Plik: return platform::IsBareFileName(wpis->Plik) ? wpis->Plik : QString();
    case tTekstModulu::PelnaNazwa: return wpis->PelnaNazwa;
    case tTekstModulu::Opis: return wpis->Opis;
    }
    return {};
}

QString NazwaFormularzaModulu(const QString& modul) {
    return TekstModulu(modul, tTekstModulu::Skrot);
}

QString NazwaZbioruDLLModulu(const QString& modul) {
    return TekstModulu(modul, tTekstModulu::Plik);
}

QString PelnaNazwaModulu(const QString& modul) {
    return TekstModulu(modul, tTekstModulu::PelnaNazwa);
}

QString TypFormularzaModulu(const QString& modul) {
    // "PIT-36(1)(XI/2000/TZ)" is cut to 20 characters and then at its first bracket, giving
    // "PIT-36". A name without a bracket keeps up to 20 characters.
    return PelnaNazwaModulu(modul).left(dlugoscNazwy).section('(', 0, 0);
}
