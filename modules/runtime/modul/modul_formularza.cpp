/*
 * Builds the module's one form object at first use and takes it down at unload. Registration
 * checks the definition, binds the entries, fills in the colours and only then constructs tModul,
 * which relies on all of these. A definition that fails the check binds nothing and yields no
 * object.
 */
#include "modules/runtime/modul/modul_formularza.h"

#include "modules/runtime/modul/tablice.h"
#include "platform/message_box.h"

#include <algorithm>

namespace {

template <class Funkcja>
void Wiaz(Funkcja*& wejscie, const char* nazwa) {
    // The signature is deduced from the field being filled. A missing entry leaves null there,
    // which the drawing methods test before a call.
    wejscie = WiazWejscie<Funkcja>(nazwa);
}

void WiazRysowanie(tWejsciaRysowania& wejscia) {
    Wiaz(wejscia.RysujObszary, "RysujObszary_a");
    Wiaz(wejscia.RysujKreski, "RysujKreski_a");
    Wiaz(wejscia.RysujRectangle, "RysujRectangle_a");
    Wiaz(wejscia.RysujTeksty, "RysujTeksty_a");
    Wiaz(wejscia.RysujRamki, "RysujRamki_a");
    Wiaz(wejscia.RysujTekstyWPolach, "RysujTekstyWPolach_a");
    Wiaz(wejscia.RysujTekstyWPolachEx, "RysujTekstyWPolachEx_a");
    Wiaz(wejscia.PrzegladajTekstyDoPol, "PrzegladajTekstyDoPol_a");
    Wiaz(wejscia.PrzegladajTypyPol, "PrzegladajTypyPol_a");
    Wiaz(wejscia.RysujRysunki, "RysujRysunki_a");
}

void UstawKolory(tStanDruku& stan, const QMap<int, QRgb>& kolory) {
    for (const auto [numer, kolor] : kolory.asKeyValueRange()) {
        // Colour 4 goes to index 3 and raises the count from 3 to 4. A number outside 1 to 10
        // makes at() throw.
        stan.KoloryFormularza.at(numer - 1) = kolor;
        stan.LiczbaKolorow = std::max<int>(stan.LiczbaKolorow, numer);
    }
}

/// All else that a module holds goes with its static objects.
void ZakonczModulFormularza() {
    Wejscia().Zakoncz();
    Wejscia().UsunPictures(&StanDruku().Rysunki);
}

} // namespace

// The parameter is moved from first, so the other initialisers must read the member Definicja. Its
// place as the first member also matters, since members are initialised in order of declaration.
tModul::tModul(tDefinicjaFormularza definicja)
    : Definicja(std::move(definicja)), Strony(Definicja), Obliczenia(Definicja, Strony.PolaModulu()),
      KoloryDomyslne(StanDruku().KoloryFormularza), KolejnoscObliczen(SpakujZakresy(Definicja.KolejnoscObliczen)) {}

tModul::~tModul() {
    ZakonczModulFormularza();
}

tBladRejestracji SprawdzDefinicje(const tDefinicjaFormularza& definicja) {
    const tPapier& papier = definicja.Papier;
    const int stron = static_cast<int>(papier.Polozenia.size());
    if (std::ssize(definicja.Opis.Strony) != stron)
        return tBladRejestracji::Strony;
    // With 3 page positions, a sheet that names pages 3 and 4 is refused, as 4 is greater than 3.
    if (std::ranges::any_of(papier.Arkusze, [&](auto arkusz) { return std::max(arkusz.first, arkusz.second) > stron; }))
        return tBladRejestracji::Arkusze;
    return std::ssize(papier.PolozeniaNaArkuszu) == stron ? tBladRejestracji::Brak : tBladRejestracji::PolozeniaStron;
}

std::unique_ptr<tModul> RejestrujFormularz(tDefinicjaFormularza definicja) {
    if (const tBladRejestracji blad = SprawdzDefinicje(definicja); blad != tBladRejestracji::Brak) {
        platform::ShowError(QString("Błąd nr %1 w module %2 !").arg(static_cast<int>(blad)).arg(definicja.Nazwa));
        return nullptr;
    }
    // Bound before the form is made, FORMKIT4 is freed only after it.
    Wejscia();
    WiazRysowanie(StanDruku().Wejscia);
    // Must precede the construction of tModul, which copies these colours as KoloryDomyslne.
    UstawKolory(StanDruku(), definicja.Kolory);
    return std::make_unique<tModul>(std::move(definicja));
}

tModul* Modul() {
    // A refusal is kept as null, so its message appears once. If registration throws instead, the
    // static stays uninitialised and the next call tries again.
    static const std::unique_ptr<tModul> modul = RejestrujFormularz(DefinicjaFormularza());
    return modul.get();
}
