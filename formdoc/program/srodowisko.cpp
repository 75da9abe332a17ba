/*
 * Starts and ends the part of the program that needs no window. StartDanegl fills the global data
 * and registers setting procedures; the TSrodowisko constructor then reads the settings and scans
 * the modules, and the destructor winds everything down through ZakonczDanegl. Order matters at
 * both ends: procedures must be registered before WczytajUstawienia runs them, and settings must
 * be saved before the procedures and DaneGlobalne are cleared.
 */
#include "formdoc/program/srodowisko.h"

#include "arvlib/core/ini_file.h"
#include "arvlib/core/liczby.h"
#include "arvlib/core/obliczanie_wzorow.h"
#include "formdoc/program/dane_globalne.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/program/listy_procedur.h"
#include "formdoc/program/pliki.h"
#include "formdoc/program/proba_modulow.h"
#include "formdoc/program/rejestr_modulow.h"
#include "formdoc/program/skan_modulow.h"
#include "formdoc/program/ustawienia.h"
#include "formdoc/zapis/historia_przelewow.h"
#include "formdoc/zestaw/zestaw_formul.h"
#include "platform/message_box.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

void WczytajWersje() {
    constexpr int dlugoscTekstuWersji = 20;
    DaneGlobalne().DataWersji = QFileInfo(PlikWKataloguProgramu(plikProgramu)).lastModified();
    DaneGlobalne().TekstWersji = QCoreApplication::applicationVersion().left(dlugoscTekstuWersji);
}

/// No form uses this setting; it is only carried over from one start to the next.
void ZarejestrujTylkoWypelnione() {
    static constexpr char klucz[] = "pf_tylkoWypelnione";
    // Static, because the two registered procedures run after this function has returned and share
    // the value between them.
    static quint8 pf_tylkoWypelnione = 0;
    DodajProcOdczytuUstawien([](TIniFile& ini, const QString& sekcja) {
        pf_tylkoWypelnione = static_cast<quint8>(ini.ReadInteger(sekcja, klucz));
    });
    DodajProcZapisuUstawien(
        [](TIniFile& ini, const QString& sekcja) { ini.WriteInteger(sekcja, klucz, pf_tylkoWypelnione); });
}

bool ZapewnijKatalog(const QString& katalog) {
    if (UtworzKatalogi(katalog))
        return true;
    platform::ShowMessage(
        {"Nie mogę utworzyć katalogu: \n" + katalog, platform::MessageKind::Error, platform::MessageButtons::Cancel});
    return false;
}

void SkopiujPlikiStartowe() {
    for (const char* maska : {"*.HTA", "*.HTM", "*.GIF", "*.JPG"})
        KopiujPlikiDoKatalogu(maska, KatalogHtml(), true);

    // The dictionaries grow with what the person types, so the shipped ones only serve as their beginning.
    const QString slowniki = "SLOWA1.DTA";
    if (!QFileInfo::exists(platform::FindPath(KatalogDanychWspolnych() + slowniki)))
        KopiujPlikiDoKatalogu(slowniki, KatalogDanychWspolnych(), true);
}

} // namespace

bool StartDanegl(const QString& katalogProgramu) {
    UstawKatalogProgramu(katalogProgramu);
    UstawWzoryProgramu(KatalogProgramu(), BibliotekiProgramuZdrowe);
    WczytajWersje();
    ZarejestrujTylkoWypelnione();
    InicjujHistoriePrzelewow();
    SeparatoryLiczb() = {.Decimal = platform::ProfileSeparators().Decimal, .Thousands = u' '};
    UstalDaty();

    // The second folder is not tried once the first has failed, so at most one message appears,
    // and nothing is copied unless both folders are there.
    if (!ZapewnijKatalog(KatalogDanychWspolnych()) || !ZapewnijKatalog(KatalogHtml()))
        return false;
    SkopiujPlikiStartowe();
    return true;
}

void ZakonczDanegl() {
    ZwolnijZestawyIFormularze();
    // Has to come before the steps below: it runs the registered procedures and reads
    // DaneGlobalne, including the flag UstawieniaWczytane.
    ZapiszUstawienia();
    ZwolnijProcUstawien();
    ZwolnijListyProc();
    ZwolnijRejestrModulow();
    DaneGlobalne() = {};
    ZapiszPlikiIni();
    ZapomnijZamknietePlikiIni();
}

TSrodowisko::TSrodowisko(const QString& katalogProgramu) : uruchomione_(StartDanegl(katalogProgramu)) {
    if (!uruchomione_)
        return;
    zastapione_ = WczytajUstawienia();
    uruchomione_ = SkanujModuly();
}

// Runs after a failed start too. If StartDanegl failed, the settings were never read and
// ZapiszUstawienia writes nothing; if only the scan failed, they were read and are saved as usual.
TSrodowisko::~TSrodowisko() {
    ZakonczDanegl();
}
