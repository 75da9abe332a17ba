/*
 * Moves the program's options between its INI file and memory. DlaKazdejOpcji is the single list
 * of keys, variables and defaults, and both reading and writing walk it, so a new option needs one
 * line there. Other parts join in through two lists of procedures, which run after the built-in
 * options in the order of registration.
 */
#include "formdoc/program/ustawienia.h"

#include "arvlib/core/flagi.h"
#include "arvlib/core/ini_file.h"
#include "formdoc/program/dane_globalne.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/program/plik_aktualizacji.h"

#include <vector>

namespace {

std::vector<tProcUstawien> ProcOdczytuUstawien;
std::vector<tProcUstawien> ProcZapisuUstawien;

/// Calls `dzialanie(key, option, value of a missing key)` for every saved option, in the order of the file.
void DlaKazdejOpcji(const auto& dzialanie) {
    TDaneGlobalne& dane = DaneGlobalne();
    dzialanie("skalowanie", SkalowanieOkien, false);
    dzialanie("maksymalizacja", dane.Maksymalizacja, false);
    dzialanie("chmurki", dane.Chmurki, true);
    dzialanie("sortPrac", dane.SortPrac, 0);
    dzialanie("sortKontr", dane.SortKontr, 0);
    dzialanie("wybForm_str_", dane.WybFormStr, 0);
    dzialanie("wybForm_tree_", dane.WybFormTree, true);
    dzialanie("wylaczStopke", dane.WylaczStopke, false);
    dzialanie("infoWBledach", dane.InfoWBledach, true);
    dzialanie("pomijaniePolW", dane.PomijaniePolW, false);
    dzialanie("pomijaniePolWPl", dane.PomijaniePolWPl, true);
    dzialanie("pokazujPolaFormul", dane.PokazujPolaFormul, true);
    dzialanie("pokazujZarzadceZestawow", dane.PokazujZarzadceZestawow, true);
    dzialanie("czyZestawWOknie", dane.CzyZestawWOknie, true);
    dzialanie("nowy_wczytujDaneStale", dane.NowyWczytujDaneStale, true);
    dzialanie("nowy_wczytujDaneZSzablonu", dane.NowyWczytujDaneZSzablonu, false);
    dzialanie("nowy_proponujZestaw", dane.NowyProponujZestaw, true);
}

} // namespace

void DodajProcOdczytuUstawien(tProcUstawien procedura) {
    ProcOdczytuUstawien.push_back(std::move(procedura));
}

void DodajProcZapisuUstawien(tProcUstawien procedura) {
    ProcZapisuUstawien.push_back(std::move(procedura));
}

void ZwolnijProcUstawien() {
    ProcOdczytuUstawien.clear();
    ProcZapisuUstawien.clear();
}

QList<tZastapionaWartosc> WczytajUstawienia() {
    TIniFile ini(PlikIniProgramu());
    // Opcja is deduced from each variable, so one lambda serves options of different types. The
    // integer read is cast to the variable's own type; for a bool, 0 gives false and any other
    // number true.
    DlaKazdejOpcji([&]<class Opcja>(const char* klucz, Opcja& opcja, int domyslna) {
        opcja = static_cast<Opcja>(ini.ReadInteger(sekcjaUstawien, klucz, domyslna));
    });
    for (const tProcUstawien& procedura : ProcOdczytuUstawien)
        procedura(ini, sekcjaUstawien);
    UstalDaty();

    QList<tZastapionaWartosc> zastapione;
    for (const char* nazwa : {"vexa2000.now", "lumo2000.now"})
        zastapione << ScalPlikAktualizacji(PlikWKataloguProgramu(nazwa), ini);
    DaneGlobalne().UstawieniaWczytane = true;
    return zastapione;
}

void ZapiszUstawienia() {
    // Without this check, ending the program after a start that never read the settings would
    // write the variables' initial values over the saved options.
    if (!DaneGlobalne().UstawieniaWczytane)
        return;
    TIniFile ini(PlikIniProgramu());
    // The int parameter turns a bool option into 0 or 1. The default is ignored, so an option is
    // stored even when it equals its default.
    DlaKazdejOpcji([&](const char* klucz, int opcja, int) { ini.WriteInteger(sekcjaUstawien, klucz, opcja); });
    for (const tProcUstawien& procedura : ProcZapisuUstawien)
        procedura(ini, sekcjaUstawien);
}
