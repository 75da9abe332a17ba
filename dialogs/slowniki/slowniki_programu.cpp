/*
 * Owns the life of GlobalnySlownik and ties it to the program's settings. Making TSlownikiProgramu
 * registers a reader and a writer of settings; the reader calls UstawSlowniki, which creates,
 * declares and loads the dictionaries or saves and frees them. The globals MinZnakow, AutoSlownik
 * and AutoZapamSlow carry the settings between reading and writing.
 */
#include "dialogs/slowniki/slowniki_programu.h"

#include "arvlib/controls/edycja_tekstu.h"
#include "arvlib/core/ini_file.h"
#include "arvlib/core/slownik.h"
#include "dialogs/slowniki/edytor_slownika.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/program/ustawienia.h"
#include "platform/paths.h"

#include <QDir>

namespace {

constexpr bool slowa = true;
constexpr bool caleTeksty = false;

// Nazwy is split at spaces and each part becomes an alias of its own, while Slowniki goes on
// whole, commas included. So "miejsc poczta" makes two aliases, both for "miejsc", and
// "imie_i_naz" is one of two aliases for "imie,nazwisko".
constexpr struct {
    const char* Nazwy;
    const char* Slowniki;
    bool PojedynczeSlowa;
} aliasy[] = {
    {"nazwisko_1 nazwisko_2 nazwisko_rodowe osobaRepr_nazwisko", "nazwisko", slowa},
    {"imie1 imie2 imie1_imie2 imie_ojca imie_matki rodzice osobaRepr_imie", "imie", slowa},
    {"nazwisko_imie1 nazwisko_imie1_imie2 nazwisko_imie1_dataUr", "nazwisko,imie", slowa},
    {"imie_i_naz osobaRepr_imie_nazwisko", "imie,nazwisko", slowa},
    {"osobaRepr_nazwisko_tel", "nazwisko,tel", slowa},
    {"osobaRepr_imie_nazwisko_tel", "imie,nazwisko,tel", slowa},
    {"miejsce_ur", "miejsc", slowa},
    {"rodz_dzial rodz_dzial_2 rodzaje_dzial", "rodzDzial", slowa},
    {"nazwa_i_adres", "nazwa,nazwisko,imie,miejsc,ulica", slowa},
    {"ulica_nrDomu_nrLok", "ulica,nrDomu,nrLok", slowa},
    {"ulica_nrDomu_nrLok_miejsc miejsc_ulica_nrDomu_nrLok", "ulica,miejsc", slowa},
    {"miejsc poczta", "miejsc", caleTeksty},
    {"ulica", "ulica", caleTeksty},
    {"gmina", "gmina", caleTeksty},
    {"powiat", "powiat", caleTeksty},
    {"wojewodztwo", "woj", caleTeksty},
    {"nazwa", "nazwa", caleTeksty},
    {"bank", "bank", caleTeksty},
    {"urzadSkarbowy urzadSkarb", "urzadSkarb", caleTeksty},
};

// Nazwa is the key that the alias table refers to, and Tytul is the text given as the dictionary's
// description. A new dictionary needs a row here, and an alias row only if fields with other names
// are to use it.
constexpr struct {
    const char* Nazwa;
    const char* Tytul;
} slowniki[] = {
    {"imie", "imiona"},
    {"nazwisko", "nazwiska"},
    {"miejsc", "miejscowości"},
    {"rodzDzial", "rodzaje działalności"},
    {"nazwa", "nazwy przedsiębiorstw"},
    {"ulica", "ulice"},
    {"urzadSkarb", "urzędy skarbowe"},
    {"powiat", "powiaty"},
    {"gmina", "gminy"},
    {"bank", "banki"},
    {"kraj", "państwa"},
    {"woj", "województwa"},
};

constexpr char kluczMinZnakow[] = "minZnakow";
constexpr char kluczAutoSlownik[] = "autoSlownik";
constexpr char kluczAutoZapamSlow[] = "autoZapamSlow";

void Zadeklaruj(TARVDict& slownik) {
    for (const auto& wpis : aliasy) {
        for (const QString& alias : QString(wpis.Nazwy).split(' '))
            slownik.DodajAlias(alias, wpis.Slowniki, wpis.PojedynczeSlowa);
    }
    for (const auto& wpis : slowniki)
        slownik.DodajSlownik(wpis.Nazwa, wpis.Tytul);
}

void WczytajUstawieniaSlownikow(TIniFile& ini, const QString& sekcja) {
    MinZnakow = ini.ReadInteger(sekcja, kluczMinZnakow, domyslneMinZnakow);
    // AutoSlownik is not assigned here because UstawSlowniki sets it along with the dictionaries,
    // which keeps the two in step. Without the key they are switched on.
    UstawSlowniki(ini.ReadBool(sekcja, kluczAutoSlownik, true), KatalogDanychWspolnych());
    // The present value is the default, so a missing key changes nothing.
    AutoZapamSlow = ini.ReadBool(sekcja, kluczAutoZapamSlow, AutoZapamSlow);
}

void ZapiszUstawieniaSlownikow(TIniFile& ini, const QString& sekcja) {
    ini.WriteInteger(sekcja, kluczMinZnakow, MinZnakow);
    ini.WriteBool(sekcja, kluczAutoSlownik, AutoSlownik);
    ini.WriteBool(sekcja, kluczAutoZapamSlow, AutoZapamSlow);
}

void ZwolnijSlowniki() {
    // Saving comes before the reset, which destroys the words held in memory. With no dictionaries
    // this does nothing, so it may be called twice, as when they are switched off and the program
    // then ends.
    if (GlobalnySlownik)
        GlobalnySlownik->Zapisz();
    GlobalnySlownik.reset();
}

} // namespace

void UstawSlowniki(bool wlaczone, const QString& katalog) {
    AutoSlownik = wlaczone;
    if (!wlaczone) {
        // The folder plays no part here; it is used only when the dictionaries are created.
        // Switching on again with another folder keeps those already loaded.
        ZwolnijSlowniki();
    } else if (!GlobalnySlownik) {
        GlobalnySlownik = std::make_unique<TARVDict>();
        Zadeklaruj(*GlobalnySlownik);
        GlobalnySlownik->SetNazwaZbioru(platform::FindPath(QDir(katalog).filePath("slowa1.dta")));
        GlobalnySlownik->Wczytaj();
    }
}

TSlownikiProgramu::TSlownikiProgramu() {
    ProcWyboruSlowa = WybierzSlowo;
    DodajProcOdczytuUstawien(WczytajUstawieniaSlownikow);
    DodajProcZapisuUstawien(ZapiszUstawieniaSlownikow);
}

TSlownikiProgramu::~TSlownikiProgramu() {
    ZwolnijSlowniki();
    ProcWyboruSlowa = nullptr;
}
