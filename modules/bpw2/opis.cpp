/*
 * Describes the transfer slip as two pages that lay themselves out, and gives its colours.
 * OpisPrzelewu stores a layout function for each page; UlozStrone then builds a tOdcinek for each
 * of its coupons and passes it through the Uloz functions from top to bottom. These use the first
 * coupon's field numbers throughout, and tOdcinek makes the shift. What differs between coupons is
 * the name on the left edge, the seal and whether the notes can be edited.
 */
#include "modules/bpw2/opis.h"

#include "modules/bpw2/odcinek.h"
#include "modules/bpw2/pola.h"
#include "modules/runtime/opis/bloki.h"
#include "modules/runtime/uklad/kreslenie.h"

#include <array>

using namespace opis;

namespace {

// In the order of the coupons' numbers, from 1. There must be iloscOdcinkow of them, as at()
// throws past the end.
constexpr std::array nazwyOdcinkow{"odcinek dla odbiorcy", "odcinek dla zleceniodawcy",
                                   "odcinek dla banku zleceniodawcy", "odcinek dla banku odbiorcy"};

// The lines of cells, from the top.
enum tLinia { Odbiorca = 0, RachunekOdbiorcy = 2, Platnosc, RachunekZleceniodawcy, Zleceniodawca, Tytul = 7 };

// The cells of the line Platnosc, counted from 0.
constexpr int kolumnaRodzaju = 8;
constexpr int kolumnaWaluty = 11;
// The amount ends the line, in cells 15 to 26. Before it lie the rest of the recipient's account
// in 0 to 6, the letters W and P in 8 and 9 and the currency in 11 to 13, with one cell free
// between neighbours.
constexpr int kolumnaKwoty = kratekWLinii - kratekKwoty;

// The parts of the foot, in the same cells.
constexpr tKolumny kolumnyPieczeci{0, 13};
// One cell stays free on each side of the date: the seal ends at 12, the date takes 14 to 20 and
// the fee 22 to 26.
constexpr tKolumny kolumnyDaty{14, 7};
constexpr tKolumny kolumnyOplaty{22, 5};

constexpr int kratekKontrolnych = 2;

// Cells and small print share the same two lines. They do not collide, because RozlozTekst fills
// only one of the two pairs.
void UlozTekst(tOdcinek& odcinek, int linia, const tDwieLinie& pola, const tKomorka& pierwsza, const tKomorka& druga) {
    odcinek.Linia(linia, pierwsza);
    odcinek.Linia(linia + 1, druga);
    odcinek.DrobnyDruk(linia, pola.PierwszaDrobna);
    odcinek.DrobnyDruk(linia + 1, pola.DrugaDrobna());
}

void UlozOdbiorce(tOdcinek& odcinek) {
    const tGrupaPol grupa{"ODBIORCA", 1, 201};
    UlozTekst(odcinek, Odbiorca, odbiorca,
              Tekst(odbiorca.Pierwsza, "nazwa odbiorcy").Slownik("imie_i_naz", grupa).Slownik("nazwa", grupa),
              Tekst(odbiorca.Druga(), "nazwa odbiorcy cd.").Slownik("miejsc_ulica_nrDomu_nrLok", grupa));

    odcinek.Podpis(RachunekOdbiorcy, {0, kratekKontrolnych}, "l.k.");
    // The caption gives way to "l.k." over the two check digits, but the field covers the whole
    // line, those digits included.
    odcinek.Linia(RachunekOdbiorcy, Tekst(poleRachunkuOdbiorcy, "nr rachunku odbiorcy").Slownik("konto_bank", grupa),
                  kratekKontrolnych);
    odcinek.DrobnyDruk(RachunekOdbiorcy, poleRachunkuOdbiorcyDrobne, kratekBanku);
    odcinek.DalszyCiag(Platnosc, {0, kratekRachunkuCd}, Tekst(poleRachunkuOdbiorcyCd, "nr rachunku odbiorcy cd."));
}

void UlozPlatnosc(tOdcinek& odcinek) {
    // What is crossed out does not apply, so the box of a transfer lies on the letter of a cash payment.
    tKomorka rodzaj = Wybor(poleRodzaju, {}, {"dokonuję przelewu", "dokonuję wpłaty"});
    rodzaj.Podpis = "wpłata (W) lub przelew (P), niepotrzebne skreślić:";
    // W gets box 1 and P box 2, so the options above must keep the order of kratkaPrzelewu and
    // kratkaWplaty: ticking box 1 crosses out W and leaves a transfer.
    odcinek.LiteryDoSkreslenia(Platnosc, kolumnaRodzaju, "WP", rodzaj);
    odcinek.StaleZnaki(Platnosc, kolumnaWaluty, "waluta", "PLN");
    odcinek.Kratki(Platnosc, {kolumnaKwoty, kratekKwoty}, Kwota(poleKwoty, "kwota:"));
}

void UlozZleceniodawce(tOdcinek& odcinek) {
    const tGrupaPol grupa{"ZLECENIODAWCA", 1, 3};
    odcinek.Linia(RachunekZleceniodawcy,
                  Tekst(poleRachunkuZleceniodawcy, "nr rachunku zleceniodawcy (przelew) / kwota słownie (wpłata)")
                      .Slownik("konto_bank", grupa));
    odcinek.DrobnyDruk(RachunekZleceniodawcy, poleRachunkuZleceniodawcyDrobne, kratekBanku);
    // Lies on the same line as the print above, but from its first cell. TekstPola fills the
    // account's rest only for a transfer and the words only for a cash payment, so the two never
    // appear together.
    odcinek.DrobnyDruk(RachunekZleceniodawcy, poleSlownieDrobne);
    UlozTekst(odcinek, Zleceniodawca, zleceniodawca,
              Tekst(zleceniodawca.Pierwsza, "nazwa zleceniodawcy").Slownik("imie_i_naz", grupa).Slownik("nazwa", grupa),
              Tekst(zleceniodawca.Druga(), "nazwa zleceniodawcy cd.")
                  .Slownik("miejsc_ulica_nrDomu_nrLok", {"BANK-RACHUNEK", 1, 3}));
}

void UlozDol(tOdcinek& odcinek, int numer) {
    const QRect pieczec = odcinek.Okienko(kolumnyPieczeci, tCzescDolu::Calosc,
                                          "pieczęć, data i podpis(y) zleceniodawcy na ostatnim blankiecie");
    // The place and its caption are on each coupon, the field only on coupon 4.
    if (numer == iloscOdcinkow)
        odcinek.WOkienku(pieczec, Tekst(polePieczeci, "pieczęć zleceniodawcy"));

    odcinek.WOkienku(odcinek.Okienko(kolumnyDaty, tCzescDolu::Gora, "data:"), DataWypelnienia(poleDaty, "data"));
    const QRect adnotacje = odcinek.Okienko(kolumnyDaty, tCzescDolu::Dol, "adnotacje:");
    // Coupons 3 and 4 only print their notes, since WypelnijOdcinki copies them from the first
    // page.
    odcinek.WOkienku(adnotacje, Tekst(poleAdnotacji, "adnotacje na tym odcinku"), numer <= odcinkowNaStronie);

    odcinek.Okienko(kolumnyOplaty, tCzescDolu::Gora, "Opłata:");
    odcinek.MiejsceNaStempel(kolumnyOplaty);
    odcinek.Przypis("* niepotrzebne skreślić (skreślone W: dokonuję przelewu, skreślone P: dokonuję wpłaty)");
}

void UlozStrone(tUkladStrony& strona, int pierwszyOdcinek) {
    // Numbers run on across the pages: 1 and 2, then 3 and 4. The number chooses both the place on
    // the page and the shift of the fields.
    for (int numer = pierwszyOdcinek; numer < pierwszyOdcinek + odcinkowNaStronie; ++numer) {
        tOdcinek odcinek(strona, numer);
        odcinek.Brzegi(nazwyOdcinkow.at(numer - 1), "Polecenie przelewu / wpłata gotówkowa *");
        UlozOdbiorce(odcinek);
        UlozPlatnosc(odcinek);
        UlozZleceniodawce(odcinek);
        UlozTekst(odcinek, Tytul, tytul, Tekst(tytul.Pierwsza, "tytułem"), Tekst(tytul.Druga(), "tytułem cd."));
        UlozDol(odcinek, numer);
    }
    UlozStopke(strona, Qt::AlignLeft);
}

} // namespace

tFormularz OpisPrzelewu() {
    tFormularz formularz{.Symbol = "BPW"};
    // Makes pages starting at coupons 1 and 3. The number is captured by value because the stored
    // function can outlive this loop's variable.
    for (int odcinek = 1; odcinek <= iloscOdcinkow; odcinek += odcinkowNaStronie)
        formularz.Strony.push_back({.WlasnyUklad = [odcinek](tUkladStrony& strona) { UlozStrone(strona, odcinek); }});
    return formularz;
}

// The keys are the numbers of tKolorPrzelewu. Each of the ten has its entry, so a colour added
// there needs one here too.
QMap<int, QRgb> KoloryPrzelewu() {
    constexpr QRgb ciemny = qRgb(235, 133, 148);
    constexpr QRgb sredni = qRgb(253, 206, 206);
    constexpr QRgb jasny = qRgb(252, 225, 216);
    return {{kolorObwodki, ciemny},  {kolorTla, sredni},     {kolorBrzegu, jasny},
            {kolorStempla, jasny},   {kolorRamek, ciemny},   {kolorKratek, ciemny},
            {kolorPrzegrod, sredni}, {kolorNadruku, ciemny}, {kolorPol, qRgb(255, 255, 255)},
            {kolorCiecia, ciemny}};
}
