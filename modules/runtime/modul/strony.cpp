/*
 * Answers questions about the layout by walking the pages with a print object, whose context says
 * whether to measure, search, collect or draw. The methods set up that context, go through
 * Przejdz, and read the results from the same context. Pages are built once in the constructor,
 * and positions of fields are remembered after the first search. The free functions at the end
 * reach drawings in progress through the list in StanDruku().
 */
#include "modules/runtime/modul/strony.h"

#include "modules/runtime/druk/stan_druku.h"
#include "modules/runtime/modul/tablice.h"
#include "modules/runtime/uklad/budowniczy.h"

namespace {

tDruk_Formularz* Druk(void* obiekt) {
    return static_cast<tDruk_Formularz*>(obiekt);
}

// The pointer goes back to ZwolnijDruk in the end. Druk() casts without a check, so the other
// callbacks may get only pointers made here.
void* UtworzDruk() {
    return new tDruk_Formularz;
}

tKontekstDruku* DajDruk(void* obiekt) {
    return obiekt ? &Druk(obiekt)->Kontekst : nullptr;
}

void ZwolnijDruk(void* obiekt) {
    delete Druk(obiekt);
}

// Measuring needs no window, painter or document, and starts from an empty extent.
tKontekstDruku& DoPomiaru(tDruk_Formularz& druk) {
    druk.UstawKontekst(0, nullptr, 0, {});
    druk.Kontekst.Zasieg = {};
    druk.Kontekst.Pomiar = true;
    return druk.Kontekst;
}

} // namespace

tStronyModulu::tStronyModulu(const tDefinicjaFormularza& definicja)
    : papier_(definicja.Papier), strony_(ZbudujStrony(definicja.Opis)) {
    pola_.IloscStron = Ilosc();
    pola_.UtworzDruk = UtworzDruk;
    pola_.InicjujDruk = InicjujDruk;
    pola_.DajDruk = DajDruk;
    pola_.ZwolnijDruk = ZwolnijDruk;
    // The callback keeps `this`, so it is valid only as long as this object stays in place.
    pola_.PrzegladajTypy = [this](void* druk, quint16 strona) { Przejdz(*Druk(druk), strona, tTrybMalarza::TypyPol); };
    for (const auto& [pozycja, podpole] : Podpola(definicja.Opis)) {
        pola_.PolaGlowne.insert(podpole.Numer, pozycja);
        pola_.Tytuly.insert(podpole.Numer, podpole.Etykieta);
    }
}

// A page outside the form is skipped silently, and the caller's context keeps its starting values.
// Page 1 is strony_[0].
void tStronyModulu::Przejdz(tDruk_Formularz& druk, int strona, tTrybMalarza tryb) {
    if (Jest(strona))
        MalujStrone(druk, strony_[strona - 1], tryb);
}

quint8 tStronyModulu::Maluj(const tMalowanie& malowanie, tObszar& zasieg) {
    // Done before this drawing has its own object, so only earlier drawings for the window are
    // marked as interrupted.
    if (malowanie.Flagi.testFlag(tFlagaDruku::PrzerwijPoprzednie))
        PrzerwijMalowanie(malowanie.Okno);

    tDruk_Formularz druk;
    tKontekstDruku& kontekst = DoPomiaru(druk);
    druk.UstawKontekst(malowanie.Okno, malowanie.Painter, malowanie.Dane, malowanie.Flagi);
    druk.UstawObcinanie(malowanie.Obcinanie);
    // Set before the first walk, so that measuring and drawing use the same shift. Jest also
    // guards the index.
    if (malowanie.Flagi.testFlag(tFlagaDruku::PrzesuniecieNaArkuszu) && Jest(malowanie.Strona))
        kontekst.PrzesuniecieX = papier_.PolozeniaNaArkuszu[malowanie.Strona - 1].x();
    Przejdz(druk, malowanie.Strona, tTrybMalarza::Rysowanie);

    // The walk above only measured; the next one draws the page with the same context.
    kontekst.Pomiar = false;
    kontekst.Tag = malowanie.Tag;
    if (!malowanie.Flagi.testFlag(tFlagaDruku::BezTla))
        druk.WybielStrone();
    Przejdz(druk, malowanie.Strona, tTrybMalarza::Rysowanie);

    zasieg = kontekst.Zasieg;
    StanDruku().OstatniaSzerokosc = zasieg.X2;
    // May have been set by PrzerwijMalowanie in the meantime; the extent is handed over in that
    // case too.
    return kontekst.Przerwano;
}

tObszar tStronyModulu::Zmierz(int strona) {
    tDruk_Formularz druk;
    DoPomiaru(druk);
    Przejdz(druk, strona, tTrybMalarza::Rysowanie);
    return druk.Kontekst.Zasieg;
}

// A failed search is remembered as well, so a field that is on no page costs one search. This
// holds because the pages do not change.
std::optional<tPolozeniePola> tStronyModulu::SzukajPola(int pole, int kratka) {
    auto znane = polozenia_.constFind({pole, kratka});
    if (znane == polozenia_.cend())
        znane = polozenia_.insert({pole, kratka}, SzukajNaStronach(pole, kratka));
    return *znane;
}

std::optional<tPolozeniePola> tStronyModulu::SzukajNaStronach(int pole, int kratka) {
    std::optional<tPolozeniePola> polozenie;
    for (int strona = 1; strona <= Ilosc(); ++strona) {
        // A new object for each page keeps the marks of one search out of the next.
        tDruk_Formularz druk;
        tKontekstDruku& kontekst = DoPomiaru(druk);
        kontekst.Szukanie = true;
        kontekst.IloscLinii = 1;
        kontekst.Pole = pole;
        kontekst.Kratka = kratka;
        Przejdz(druk, strona, tTrybMalarza::Rysowanie);
        if (!kontekst.Znaleziono)
            continue;
        const auto [x, y, szerokosc, wysokosc] = kontekst.Zasieg;
        polozenie = {strona, kontekst.Typ, kontekst.Rodzaj, {x, y, szerokosc, wysokosc, kontekst.IloscLinii}};
        // The boxes of one field may lie on several pages.
        if (kontekst.Rodzaj != tRodzajPola::Przelacznik || kontekst.Kratka == std::max(kratka, 1))
            break;
    }
    return polozenie;
}

std::optional<tTrafionePole> tStronyModulu::SzukajWPunkcie(const tPunktStrony& punkt) {
    tDruk_Formularz druk;
    tKontekstDruku& kontekst = DoPomiaru(druk);
    // Here the walk fills in the field and the box, which SzukajNaStronach sets beforehand.
    kontekst.Szukanie = kontekst.SzukaniePunktem = true;
    kontekst.Punkt = {punkt.X, punkt.Y};
    Przejdz(druk, punkt.Strona, tTrybMalarza::Rysowanie);
    if (!kontekst.Znaleziono)
        return {};
    return tTrafionePole{kontekst.Pole, kontekst.Kratka, kontekst.Rodzaj};
}

QString tStronyModulu::OpisPola(int pole, int kratka, int strona) {
    tDruk_Formularz druk;
    druk.Kontekst.Pole = pole;
    druk.Kontekst.Kratka = kratka;
    Przejdz(druk, strona, tTrybMalarza::OpisPola);
    return platform::GlobalBlock::Adopt(druk.Kontekst.OpisPola).Text();
}

// One object goes through all pages, so the results gather in page order. Only Wyniki is moved
// out, which lets NazwyPol read NajwiekszePole afterwards.
std::vector<tLiniaWyniku> tStronyModulu::Zbierz(tDruk_Formularz& druk, tTrybMalarza tryb) {
    for (int strona = 1; strona <= Ilosc(); ++strona)
        Przejdz(druk, strona, tryb);
    return std::move(druk.Kontekst.Wyniki);
}

std::vector<tLiniaWyniku> tStronyModulu::Grupy(int pole) {
    tDruk_Formularz druk;
    druk.Kontekst.ZbierajGrupy = true;
    druk.Kontekst.Pole = pole;
    return Zbierz(druk, tTrybMalarza::KluczePol);
}

std::vector<tLiniaWyniku> tStronyModulu::TekstyGrupy(const QString& grupa) {
    tDruk_Formularz druk;
    druk.Kontekst.ZbierajTekstyGrupy = true;
    druk.Kontekst.SzukanaGrupa = grupa;
    return Zbierz(druk, tTrybMalarza::KluczePol);
}

std::vector<tLiniaWyniku> tStronyModulu::NazwyPol(int& najwiekszePole) {
    tDruk_Formularz druk;
    druk.Kontekst.ZbierajNazwy = true;
    std::vector<tLiniaWyniku> nazwy = Zbierz(druk, tTrybMalarza::NazwyPol);
    najwiekszePole = druk.Kontekst.NajwiekszePole;
    return nazwy;
}

// The context belongs to the drawing, so the pointer must not be kept after that drawing ends.
tKontekstDruku* RysowanieDlaOkna(tIdOkna okno) {
    for (TDruk_Formularz0* druk : StanDruku().ListaDrukow) {
        if (druk->Kontekst.Okno == okno)
            return &druk->Kontekst;
    }
    return nullptr;
}

// Only sets a flag and does not wait for the drawings to stop; without a window it marks all of
// them.
void PrzerwijMalowanie(std::optional<tIdOkna> okno) {
    for (TDruk_Formularz0* druk : StanDruku().ListaDrukow) {
        if (!okno || druk->Kontekst.Okno == okno)
            druk->Kontekst.Przerwano = 1;
    }
}
