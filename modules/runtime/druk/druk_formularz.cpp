/*
 * Holds the drawing state shared by the module's page objects and passes the tables of a page to
 * the bound drawing entries. A page object starts with a context made by InicjujDruk, and
 * UstawKontekst and UstawObcinanie then fit it to one paint. The drawing methods go through
 * Wywolaj, with settings such as rotation and flags travelling in the context rather than as
 * arguments. The Zbierz methods call no entry: they read their tables here and append lines to the
 * context's Wyniki.
 */
#include "modules/runtime/druk/druk_formularz.h"

#include "modules/runtime/druk/stan_druku.h"

#include <QPainter>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

constexpr quint8 domyslnyOdstepSprawdzania = 4;
constexpr int zapasObcinania = 10;

template <auto wejscie, class... Argumenty>
void Wywolaj(tKontekstDruku& kontekst, Argumenty... argumenty) {
    // The entry is read from the shared state at each call, so a page object made before the
    // binding still finds it. A null pointer skips the call.
    if (auto* funkcja = StanDruku().Wejscia.*wejscie)
        funkcja(kontekst, argumenty...);
}

bool Dotyczy(const tKontekstDruku& kontekst, quint16 pole) {
    // Field 0 in the context stands for all fields.
    return kontekst.Pole == 0 || kontekst.Pole == pole;
}

void ZbierzGrupy(tKontekstDruku& kontekst, std::span<const tKluczPola> tablica) {
    for (const tKluczPola& wpis : tablica) {
        if (!Dotyczy(kontekst, wpis.Pole) || wpis.Grupa.Nazwa.startsWith('-'))
            continue;
        // The search also covers lines left by earlier tables, so a group spread over several
        // pages is listed once, with the value of its first entry.
        if (std::ranges::find(kontekst.Wyniki, wpis.Grupa.Nazwa, &tLiniaWyniku::Tekst) == kontekst.Wyniki.end())
            kontekst.Wyniki.push_back({wpis.Grupa.Nazwa, wpis.Grupa.Wartosc()});
        // A single field belongs to the group of its first suitable entry, so the search ends even
        // if that group was already listed.
        if (kontekst.Pole != 0)
            return;
    }
}

void ZbierzTekstyGrupy(tKontekstDruku& kontekst, std::span<const tKluczPola> tablica) {
    const QString& grupa = kontekst.SzukanaGrupa;
    for (const tKluczPola& wpis : tablica) {
        // An empty SzukanaGrupa lets every entry through; otherwise the name must match, whatever
        // its case.
        if (!grupa.isEmpty() && grupa.compare(wpis.Grupa.Nazwa, Qt::CaseInsensitive) != 0)
            continue;
        // Field 12 with sub-number 2 and key K gives "12_2=K"; with sub-number 0 it gives "12=K".
        const QString podnumer = wpis.Podnumer > 0 ? '_' + QString::number(wpis.Podnumer) : QString();
        kontekst.Wyniki.push_back({QString::number(wpis.Pole) + podnumer + '=' + wpis.Klucz});
    }
}

} // namespace

tStanDruku& StanDruku() {
    static tStanDruku stan;
    return stan;
}

void InicjujDruk(tKontekstDruku& kontekst) {
    tStanDruku& stan = StanDruku();
    // The reset has to come first, as it wipes whatever was set before it.
    kontekst = {};
    kontekst.OdstepSprawdzania = domyslnyOdstepSprawdzania;
    // Only the colours in use are passed on, so the size of Kolory is the highest valid colour
    // number.
    kontekst.Kolory = std::span(stan.KoloryFormularza).first(stan.LiczbaKolorow);
    kontekst.GruboscLinii = 1;
    kontekst.GruboscGrzebienia = 1;
    kontekst.SeparatorDziesietny = ',';
    kontekst.ZnakPomijany = '-';
    kontekst.CzcionkaTekstow = stan.CzcionkaTekstow;
    kontekst.CzcionkaPol = stan.CzcionkaPol;
    kontekst.Rysunki = &stan.Rysunki;
    // Null means that no footer text was set, which differs from an empty one. Otherwise the
    // pointer leads into the shared state, so it holds only while that optional keeps its text.
    kontekst.TekstStopki = stan.TekstStopki ? &*stan.TekstStopki : nullptr;
    kontekst.SzerokoscStopki = stan.SzerokoscStopki;
    kontekst.Zasieg.X2 = stan.OstatniaSzerokosc;
}

TDruk_Formularz0::TDruk_Formularz0() {
    // The list keeps the bare address, which is why the object can be neither copied nor moved and
    // why the destructor must take it out.
    StanDruku().ListaDrukow.push_back(this);
    InicjujDruk(Kontekst);
}

TDruk_Formularz0::~TDruk_Formularz0() {
    std::erase(StanDruku().ListaDrukow, this);
}

void TDruk_Formularz0::UstawKontekst(tIdOkna okno, QPainter* painter, platform::Handle dane, tFlagiDruku flagi) {
    Kontekst.Okno = okno;
    Kontekst.Painter = painter;
    Kontekst.Flagi = !flagi ? wszystkieWarstwy : flagi;
    // Without a descriptor the three access fields stay as they are, which for a new object means
    // as InicjujDruk left them.
    if (const auto* deskryptor = platform::BlockRecord<tDeskryptorDostepu>(dane)) {
        Kontekst.IloscWartosci = deskryptor->IloscWartosci;
        Kontekst.DostepDanych = deskryptor->Wywolaj;
        Kontekst.Metoda = deskryptor->Metoda;
    }
}

void TDruk_Formularz0::UstawObcinanie(const QRectF& prostokat) {
    // Only the right and bottom edges move: a rectangle from 0 to 100 then reaches 110.
    Kontekst.Obcinanie = prostokat.adjusted(0, 0, zapasObcinania, zapasObcinania);
}

void tDruk_Formularz::RysujObszary(std::span<tObszar> tablica, quint8 kolor) {
    Wywolaj<&tWejsciaRysowania::RysujObszary>(Kontekst, tablica, kolor);
}

void tDruk_Formularz::RysujKreski(std::span<tKreska> tablica) {
    Wywolaj<&tWejsciaRysowania::RysujKreski>(Kontekst, tablica);
}

void tDruk_Formularz::RysujProstokaty(std::span<tProstokat> tablica) {
    Wywolaj<&tWejsciaRysowania::RysujRectangle>(Kontekst, tablica);
}

void tDruk_Formularz::RysujTekstyZeStylem(std::span<tTekstStaly> tablica, tPismo pismo, int obrot) {
    // The entry for texts takes no angle, so it is set in the context for this call and put back
    // on return.
    const QScopedValueRollback obrocony(Kontekst.Obrot, obrot);
    RysujTeksty(tablica, pismo);
}

void tDruk_Formularz::RysujTekstyZeStylem2(std::span<tTekstStaly> tablica, tPismo pismo, int obrot) {
    const QScopedValueRollback obrocony(Kontekst.Obrot, obrot);
    RysujTekstyWarstwy3(tablica, pismo);
}

void tDruk_Formularz::RysujTeksty(std::span<tTekstStaly> tablica, tPismo pismo) {
    Wywolaj<&tWejsciaRysowania::RysujTeksty>(Kontekst, tablica, pismo);
}

void tDruk_Formularz::RysujTekstyWarstwy3(std::span<tTekstStaly> tablica, tPismo pismo) {
    // These texts follow the layer of field descriptions, so nothing is drawn when that layer is
    // off.
    if (!Kontekst.Flagi.testFlag(tFlagaDruku::OpisyPol))
        return;
    const QScopedValueRollback flagi(Kontekst.Flagi);
    // The entry is the one that draws ordinary static texts, so for this call the flags are
    // changed to let it draw whatever the caller chose for those. The rollback keeps the change
    // from reaching later tables.
    Kontekst.Flagi.setFlag(tFlagaDruku::Ramki).setFlag(tFlagaDruku::BezTekstowStalych, false);
    RysujTeksty(tablica, pismo);
}

void tDruk_Formularz::RysujRamki(std::span<tRamka> tablica, QSize rozmiar) {
    Wywolaj<&tWejsciaRysowania::RysujRamki>(Kontekst, tablica, rozmiar);
}

// The empty positions of a tax form are left blank, whatever the caller asks for.

void tDruk_Formularz::RysujTekstyWPolach(std::span<tTekstWPolu> tablica, tPismo pismo, tWyrownanieWartosci wyrownanie) {
    // Unlike the flags in RysujTekstyWarstwy3, this one is not put back: it stays off in the
    // context until the flags are set again.
    Kontekst.Flagi.setFlag(tFlagaDruku::PrzekreslajPuste, false);
    Wywolaj<&tWejsciaRysowania::RysujTekstyWPolach>(Kontekst, tablica, pismo, wyrownanie);
}

void tDruk_Formularz::RysujTekstyWPolachEx(std::span<tTekstWPolu> tablica, tPismo pismo, tStylGrzebienia styl) {
    Kontekst.Flagi.setFlag(tFlagaDruku::PrzekreslajPuste, false);
    Wywolaj<&tWejsciaRysowania::RysujTekstyWPolachEx>(Kontekst, tablica, pismo, styl);
}

void tDruk_Formularz::RysujRysunki(std::span<tRysunek> tablica, tWarstwaRysunku warstwa) {
    Wywolaj<&tWejsciaRysowania::RysujRysunki>(Kontekst, tablica, warstwa);
}

void tDruk_Formularz::ZbierzTekstyPol(std::span<const tKluczPola> tablica) {
    // The two requests are independent, and with both set their lines go into the same list.
    if (Kontekst.ZbierajGrupy)
        ZbierzGrupy(Kontekst, tablica);
    if (Kontekst.ZbierajTekstyGrupy)
        ZbierzTekstyGrupy(Kontekst, tablica);
}

void tDruk_Formularz::ZbierzTekstyPolKrotkie(std::span<const tNazwaPola> tablica) {
    if (!Kontekst.ZbierajNazwy)
        return;
    for (const auto& [pole, nazwa] : tablica) {
        // Updated before the filter, so fields that are passed over on the way to the wanted one
        // count too.
        Kontekst.NajwiekszePole = std::max(Kontekst.NajwiekszePole, pole);
        if (!Dotyczy(Kontekst, pole))
            continue;
        const QString numer = QString::number(pole);
        // Field 7 without a name gives "7=7".
        Kontekst.Wyniki.push_back({numer + '=' + (nazwa.isEmpty() ? numer : nazwa)});
        if (Kontekst.Pole != 0)
            return;
    }
}

void tDruk_Formularz::PrzegladajTypyPol(std::span<const tWpisTypu> tablica) {
    Wywolaj<&tWejsciaRysowania::PrzegladajTypyPol>(Kontekst, tablica);
}

void tDruk_Formularz::PrzegladajTekstyDoPol(std::span<const tTekstDoPola> tablica) {
    Wywolaj<&tWejsciaRysowania::PrzegladajTekstyDoPol>(Kontekst, tablica);
}

void tDruk_Formularz::WybielStrone() {
    const auto [x1, y1, x2, y2] = Kontekst.Zasieg;
    // The shift moves the left edge but not the width: with X from 10 to 210 and a shift of 5, the
    // white area starts at 15 and is 200 wide.
    if (Kontekst.Painter)
        Kontekst.Painter->fillRect(QRectF(x1 + Kontekst.PrzesuniecieX, y1, x2 - x1, y2 - y1), Qt::white);
}
