/*
 * Asks a loaded module about itself and puts the answers into its registry entry. Form modules
 * answer through methods, program modules through one function that takes a code for each
 * question. Aliases are returned instead, and ZapiszAliasy files them under the entry's name, so
 * it has to be called after the questions.
 */
#include "formdoc/program/wywiad_modulu.h"

#include "arvlib/core/ini_file.h"
#include "contract/slowa.h"
#include "formdoc/modul/modul_formularza.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/program/rejestr_modulow.h"

namespace {

constexpr quint8 prosbaOWyroznienie = 0x1;

// A null text means no answer. An empty text that is not null is an answer and clears what the
// entry had.
void Przyjmij(QString& tekst, const QString& odpowiedz) {
    if (!odpowiedz.isNull())
        tekst = odpowiedz;
}

} // namespace

QStringList WypytajModulFormularza(const TModulFormularza& modul, bool nowy, trNazw& wpis) {
    Przyjmij(wpis.Nazwa, modul.NazwaModulu());
    Przyjmij(wpis.Skrot, modul.Skrot());
    Przyjmij(wpis.PelnaNazwa, modul.PelnaNazwa());
    Przyjmij(wpis.Opis, SkrocOpisModulu(modul.Tytul()));
    Przyjmij(wpis.Urzad, modul.Urzad());
    Przyjmij(wpis.MiejsceWDrzewie, modul.MiejsceWDrzewie());
    wpis.Wersja = modul.Wersja();
    if (nowy && (modul.FlagiRejestru() & prosbaOWyroznienie))
        wpis.Flagi = tFlagaModulu::Wyrozniony;

    QStringList aliasy = modul.Aliasy();
    if (!aliasy.isEmpty())
        wpis.Flagi |= tFlagaModulu::MaAliasy;
    return aliasy;
}

void ZapiszAliasy(const trNazw& wpis, const QStringList& aliasy) {
    if (aliasy.isEmpty())
        return;
    TIniFile ini(PlikIniProgramu());
    // Erased first, or aliases that the module no longer has would stay beside the new ones.
    ini.EraseSection(SekcjaAliasow(wpis.Nazwa));
    ini.WriteSectionValues(SekcjaAliasow(wpis.Nazwa), aliasy);
}

void WypytajModulProgramu(tTransParam* transParam, tRProg& wpis) {
    const auto zapytaj = [transParam](tKodTransParam kod, QString& tekst) {
        if (const auto* odpowiedz = NaAdres<const QString>(transParam(kod, 0, 0)))
            tekst = *odpowiedz;
    };
    // The kind is asked first because it decides whether the data folder is asked for at all. An
    // answer of 0 keeps the entry's kind.
    if (const std::intptr_t rodzaj = transParam(tKodTransParam::Rodzaj, 0, 0))
        wpis.Rodzaj = static_cast<quint8>(rodzaj);
    if (wpis.Rodzaj == rodzajZKatalogiemDanych)
        zapytaj(tKodTransParam::KatalogDanych, wpis.KatalogDanych);
    zapytaj(tKodTransParam::Nazwa, wpis.Nazwa);
    zapytaj(tKodTransParam::Tekst1, wpis.Tekst1);
    zapytaj(tKodTransParam::Tekst2, wpis.Tekst2);
    zapytaj(tKodTransParam::Tekst3, wpis.Tekst3);
}
