/*
 * Opens the payment slip for the default taxpayer and tax year, then writes recipient, account,
 * title, payment box and today's date over whatever was loaded, and calculates it. The texts are
 * read from the settings at every call.
 */
#include "formdoc/zestaw/przelew_startowy.h"

#include "arvlib/core/ini_file.h"
#include "formdoc/dokument/formularze.h"
#include "formdoc/program/dane_globalne.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/zapis/odczyt_dokumentow.h"
#include "formdoc/zestaw/formularze_programu.h"

namespace {

constexpr char sekcjaPrzelewu[] = "przelewStartowy";

constexpr TNrPola poleOdbiorcy = IdPola(1);
constexpr TNrPola poleRachunku = IdPola(4);
constexpr TNrPola poleRodzaju = IdPola(6);
constexpr TNrPola poleTytulu = IdPola(11);
constexpr TNrPola poleDaty = IdPola(23);
constexpr int kratkaWplaty = 2;

} // namespace

TFormularz* UtworzPrzelewStartowy() {
    TFormularz* przelew = OtworzFormularz(modulPrzelewuStartowego, kluczPrzelewuStartowego, true);
    if (!przelew || !WczytajDokumentPodatnika(*przelew, podatnikDomyslny, rokPodatkowy))
        return nullptr;

    const TIniFile ini(PlikIniProgramu());
    przelew->UstawOpis("Wpłata przelew na cel dobroczynny.");
    przelew->UstawWartosc(poleOdbiorcy, ini.ReadString(sekcjaPrzelewu, "odbiorca"));
    przelew->UstawWartosc(poleRachunku, ini.ReadString(sekcjaPrzelewu, "konto"));
    przelew->UstawWartosc(poleTytulu, ini.ReadString(sekcjaPrzelewu, "tytul"));
    // Built from an empty value, not from the loaded one, so boxes marked in the stored slip do
    // not carry over.
    przelew->UstawWartosc(poleRodzaju, UstawFlagePola({}, kratkaWplaty, true));
    przelew->UstawWartosc(poleDaty, DzisiejszaData().toString("dd-MM-yyyy"));
    przelew->ObliczPrzyOtwarciu();
    // Comes last, so that neither the values set above nor the calculation leaves a mark.
    przelew->Dane().Zmieniony = false;
    return przelew;
}
