/*
 * Creates a form document, loads its module and takes over what the module says about the form.
 * Inicjuj runs this in order: it numbers the document, marks it in field 0, fills the module's
 * parameters and, only once the module is loaded, lets PoznajFormularz read field order, names,
 * attributes and dictionaries. Year, month and description are instead asked of the module on each
 * call, with the current data block.
 */
#include "formdoc/dokument/custom_formul.h"

#include "arvlib/core/string_list_ex.h"
#include "formdoc/obliczenia/obliczenia.h"
#include "formdoc/program/dane_globalne.h"
#include "formdoc/program/rejestr_modulow.h"

namespace {

/// The value of field 0, by which the other members of a set see that the document counts.
constexpr char znacznikDokumentu[] = "\x02";

constexpr int najstarszaWersjaUzytkowa = -9;
constexpr int dlugoscOpisu = 255;

QString TekstBleduLadowania(const QString& modul, platform::LoadError blad, bool cichy) {
    const QString pelnaNazwa = PelnaNazwaModulu(modul);
    const QString nazwa = pelnaNazwa.isEmpty() ? modul : pelnaNazwa;
    // Only a missing file or path can be kept silent; other load errors are reported with their
    // number.
    if (blad != platform::LoadError::FileNotFound && blad != platform::LoadError::PathNotFound)
        return QString("Błąd nr.%1 załadowania modułu formularza: %2 !").arg(static_cast<int>(blad)).arg(nazwa);
    return cichy ? QString() : "Brak modułu formularza: " + nazwa + " !";
}

} // namespace

// The members are built in their order of declaration: the parameters take a reference to the
// store, so dane_ must stay declared before paramFormul_.
TCustomFormul::TCustomFormul()
    : dane_(std::make_unique<tDaneFormul>()), paramFormul_(std::make_unique<TParamFormul>(*dane_)),
      obliczenia_(std::make_unique<TObliczenia>(*this)) {}

// Defined here because the header only declares TObliczenia, and unique_ptr needs the complete
// type to delete it.
TCustomFormul::~TCustomFormul() = default;

void TCustomFormul::Inicjuj(const QString& nazwa, int numer, bool cichy) {
    static quint32 ostatniNumer = 0;
    Numer = ++ostatniNumer;
    dane_->UstawWartosc(IdPola(0), znacznikDokumentu);
    // The marker is no work of the person's, so a new document starts as unchanged.
    dane_->Zmieniony = false;

    const platform::LoadError blad = UstawFormularz(nazwa, numer);
    if (ModulZaladowany())
        PoznajFormularz();
    else if (!nazwa.trimmed().isEmpty())
        TekstBledu = TekstBleduLadowania(nazwa, blad, cichy);
}

platform::LoadError TCustomFormul::UstawFormularz(const QString& nazwa, int numer) {
    NazwaFormularza = nazwa;
    NumerFormularza = numer;
    paramFormul_->KluczRejestru = nazwa.toUpper();
    paramFormul_->NazwaFormularza = NazwaFormularzaModulu(nazwa);
    paramFormul_->PelnaNazwaFormularza = PelnaNazwaModulu(nazwa);
    paramFormul_->NazwaZbioruDLL = NazwaZbioruDLLModulu(nazwa);
    return paramFormul_->Wczytaj();
}

void TCustomFormul::PoznajFormularz() {
    Modul().PodajDateWersjiProgramu(DaneGlobalne().DataWersji);
    WczytajKolejnoscPol();
    WczytajNazwyPol();
    WczytajAtrybuty();

    for (const QString& grupa : DajNazwyTekstowPomocniczych()) {
        for (const QString& linia : DajTekstyPomocnicze(grupa)) {
            const QString pole = NazwaLinii(linia);
            // When several groups name the same field, the first one stays its dictionary.
            tekstyPomocnicze_.insert(pole, tekstyPomocnicze_.value(pole, WartoscLinii(linia)));
        }
    }
}

void TCustomFormul::WczytajNazwyPol() {
    const std::optional<tSpisNazwPol> spis = Modul().NazwyPol();
    if (!spis)
        return;
    dane_->Nazwy.WczytajNazwy(spis->Linie);
    OstatniePole = spis->OstatniePole;
    // The maximum starts from 0 because the default, ostatniePoleFormularza, would otherwise hide
    // a smaller one. Without a list of names the defaults stay.
    MaxPole = 0;
    for (const tNazwaPola& nazwa : dane_->Nazwy.NazwyPol())
        MaxPole = std::max(MaxPole, nazwa.Pole);
    MaxPoleObliczen = MaxPoleNawigacji = MaxPole;
}

void TCustomFormul::WczytajKolejnoscPol() {
    kolejnoscPol_ = Modul().KolejnoscPol(Blok());
}

void TCustomFormul::WczytajAtrybuty() {
    dane_->Nazwy.WczytajAtrybuty(Modul().AtrybutyPol(Blok()));
    paramFormul_->KopiePol = Modul().KopiePol();
}

void TCustomFormul::WyczyscWartosci() {
    for (int numer = 0; numer < dane_->IloscStronic(); ++numer) {
        // A copy, because the loops below remove records and formulas from the sheet itself.
        const TStronica stronica = *dane_->DajStronice(numer);
        for (const tRekordWartosci& rekord : stronica) {
            // Field 0 holds the document's marker and must survive.
            if (rekord.Pole == 0)
                continue;
            // A record with only a second text already has an empty value, so clearing the value
            // alone would leave it in place.
            dane_->UstawTekstDodatkowy(IdPola(rekord.Pole, numer), {});
            UstawWartosc(IdPola(rekord.Pole, numer), {});
        }
        for (const quint16 pole : stronica.Wzory.keys())
            dane_->UstawWzor(IdPola(pole, numer), {});
    }
    obliczenia_->ZapomnijNadpisane();
}

bool TCustomFormul::WersjaTestowa() const {
    // Version -9 is still a regular one, while -10 is a test version.
    return Modul().Wersja() < najstarszaWersjaUzytkowa;
}

int TCustomFormul::DajRok() const {
    const int rok = Modul().Rok(Blok());
    return rok != 0 ? rok : DaneGlobalne().DataRobocza.year();
}

int TCustomFormul::DajMiesiac() const {
    const int miesiac = Modul().Miesiac(Blok());
    return miesiac != 0 ? miesiac : DaneGlobalne().DataRobocza.month();
}

QString TCustomFormul::DajDateFormularza() const {
    // A document without a date gets the first day of its month: year 2024 and month 3 give
    // "20240301".
    return DataFormularza.isEmpty() ? QDate(DajRok(), DajMiesiac(), 1).toString(formatDatyFormularza) : DataFormularza;
}

int TCustomFormul::RokFormularza() const {
    return DajDateFormularza().left(cyfryRoku).toInt();
}

QString TCustomFormul::OpisZModulu() const {
    return Modul().OpisDokumentu(Blok()).replace("\r\n", "  ").left(dlugoscOpisu);
}

void TCustomFormul::UstawBylWydruk(bool byl) {
    if (byl && !bylWydruk_) {
        // The count of changes is noted only if nothing was unsaved before the print; otherwise
        // the print can't be the sole change.
        zmianyPrzyWydruku_ = dane_->Zmieniony ? std::nullopt : std::optional(dane_->Zmiany());
        // Set directly and not through ZaznaczZmiane, which would raise the count just noted and
        // make ZmienionyTylkoWydruk answer false.
        dane_->Zmieniony = true;
    }
    bylWydruk_ = byl;
}

bool TCustomFormul::ZmienionyTylkoWydruk() const {
    // An empty optional equals no number. If the count was 7 at the print, a later change makes it
    // 8 and the answer turns false.
    return dane_->Zmieniony && zmianyPrzyWydruku_ == dane_->Zmiany();
}
