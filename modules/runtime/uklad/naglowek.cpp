/*
 * Sets the heading of the first page from the top down: identifiers, title, year and the framed
 * information. Every step moves sklad.Y below what it has placed, so the order of the calls is the
 * order on the page. Only the two gaps beside the title and year take a share of the slack; the
 * other parts get just the height they need.
 */
#include "modules/runtime/druk/stan_druku.h"
#include "modules/runtime/uklad/komorki.h"
#include "modules/runtime/uklad/kreslenie.h"
#include "modules/runtime/uklad/napisy.h"
#include "modules/runtime/uklad/sklad.h"

using namespace opis;

namespace {

constexpr tPismo pismoSymbolu{66, QFont::Bold};
constexpr tPismo pismoTytulu{44, QFont::Bold};
constexpr tPismo pismoDlugiegoTytulu{36, QFont::Bold};
constexpr int wysokoscKomorki = 86;
constexpr int odstep = 16;
constexpr qreal udzialOdstepu = 0.3;

// Leaves Y alone: the caller moves it itself, so that a run for heights only comes to the same Y
// as the full one.
void UlozWRamce(tSklad& sklad, const tKomorka& komorka, const QRect& miejsce) {
    if (sklad.TylkoWysokosc)
        return;
    UlozKomorke(sklad.Strona, komorka, miejsce);
    Obrysuj(sklad.Strona, miejsce);
}

// The identifiers stand one under another in a column of 680. The document number, 900 wide, and
// the status, 320 wide, share one row at the top right, beside the first identifier.
void UlozIdentyfikatory(tSklad& sklad, const tNaglowek& naglowek) {
    constexpr int szerokoscIdentyfikatora = 680;
    constexpr int szerokoscStatusu = 320;
    constexpr int xStatusu = szerokoscStrony - szerokoscStatusu;
    const int gora = sklad.Y;
    for (const tKomorka& komorka : naglowek.Identyfikatory) {
        const int wysokosc = std::max(wysokoscKomorki, WysokoscKomorki(komorka, szerokoscIdentyfikatora));
        UlozWRamce(sklad, komorka, {0, sklad.Y, szerokoscIdentyfikatora, wysokosc});
        sklad.Y += wysokosc;
    }
    const int numer = naglowek.NumerDokumentu;
    UlozWRamce(sklad, Urzedowa(numer, "Nr dokumentu"),
               {szerokoscIdentyfikatora, gora, xStatusu - szerokoscIdentyfikatora, wysokoscKomorki});
    // The status is the field right after the document number. A number of 0 stays 0 here, or the
    // status would turn into field 1.
    UlozWRamce(sklad, Urzedowa(numer > 0 ? numer + 1 : 0, "Status"),
               {xStatusu, gora, szerokoscStatusu, wysokoscKomorki});
    // Matters when there are no identifiers: Y has not moved then, and the title would run into
    // the two cells on the right.
    sklad.Y = std::max(sklad.Y, gora + wysokoscKomorki);
}

/// Answers the type that the title got.
tPismo UlozTytul(tSklad& sklad, const tFormularz& formularz) {
    constexpr int szerokoscSymbolu = 290;
    constexpr int szerokoscTytulu = szerokoscStrony - 2 * szerokoscSymbolu;
    constexpr int najwiecejDuzychLinii = 3;
    tAkapit tytul{formularz.Naglowek.Tytul, pismoTytulu};
    // The room for the title is 1900 - 2 * 290 = 1320. Four lines of 44 make 176, over the limit
    // of 132, so such a title is set in 36.
    if (SzacujWysokosc({tytul}, szerokoscTytulu) > najwiecejDuzychLinii * pismoTytulu.Wysokosc)
        tytul.Pismo = pismoDlugiegoTytulu;

    // Estimated again, because the smaller type may have changed the number of lines. The symbol
    // sets the least height.
    const QRect pas = sklad.Pas(0, std::max(pismoSymbolu.Wysokosc, SzacujWysokosc({tytul}, szerokoscTytulu)), 0);
    Napisz(sklad.Strona, {0, pas.y(), szerokoscSymbolu, pas.height()}, {{formularz.Symbol, pismoSymbolu}},
           Qt::AlignLeft | Qt::AlignTop);
    Napisz(sklad.Strona, {szerokoscSymbolu, pas.y(), szerokoscTytulu, pas.height()}, {tytul}, Qt::AlignCenter);
    return tytul.Pismo;
}

/// The end of the title and the year's cell, centred together.
void UlozRok(tSklad& sklad, const tKomorka& rok, const tAkapit& przedRokiem) {
    constexpr int szerokoscRoku = 260;
    const int szerokoscTekstu = SzacujSzerokosc(przedRokiem);
    // With a text 400 wide, x is (1900 - 400 - 16 - 260) / 2 = 612 and the cell ends at 1288,
    // which leaves 612 on the right too.
    const int x = (szerokoscStrony - szerokoscTekstu - odstep - szerokoscRoku) / 2;
    sklad.Y += odstep / 2;
    const QRect pas = sklad.Pas(0, std::max(wysokoscKomorki, WysokoscKomorki(rok, szerokoscRoku)), 0);
    // Set to the right, so that the text ends next to the cell even where the estimate was too
    // wide.
    Napisz(sklad.Strona, {x, pas.y(), szerokoscTekstu, pas.height()}, {przedRokiem}, Qt::AlignRight | Qt::AlignVCenter);
    UlozWRamce(sklad, rok, {x + szerokoscTekstu + odstep, pas.y(), szerokoscRoku, pas.height()});
}

void UlozInformacje(tSklad& sklad, const std::vector<tInformacja>& informacje) {
    constexpr int szerokoscNazwy = 240;
    constexpr int interlinia = 6;
    const int gora = sklad.Y;
    sklad.Y += odstep - interlinia;
    for (const auto& [nazwa, tresc] : informacje) {
        // An entry without a name starts at the left margin and gets 1868; one with a name starts
        // at 256 and gets 1628.
        const int x = odstep + (nazwa.isEmpty() ? 0 : szerokoscNazwy);
        const int szerokosc = szerokoscStrony - odstep - x;
        const int wysokosc = SzacujWysokosc({{tresc, pismoObjasnienia}}, szerokosc);
        Napisz(sklad.Strona, {odstep, sklad.Y, szerokoscNazwy, wysokosc}, {{nazwa, pismoObjasnienia}}, Qt::AlignLeft);
        Napisz(sklad.Strona, {x, sklad.Y, szerokosc, wysokosc}, {{tresc, pismoObjasnienia}}, Qt::AlignLeft);
        sklad.Y += wysokosc + interlinia;
    }
    sklad.Y += interlinia;
    // The frame comes last, since its height is known only after all the entries. The shading
    // still lies under the texts, because Obszary are drawn before them.
    const QRect ramka(0, gora, szerokoscStrony, sklad.Y - gora);
    Zacieniuj(sklad.Strona, ramka, kolorJasny);
    Obrysuj(sklad.Strona, ramka, liniaGruba);
}

} // namespace

void UlozNaglowek(tSklad& sklad, const tFormularz& formularz) {
    const tNaglowek& naglowek = formularz.Naglowek;
    UlozIdentyfikatory(sklad, naglowek);
    // With a slack of 25 the gap is 16 + 7 = 23, the fraction being cut off.
    sklad.Pas(0, odstep, udzialOdstepu);
    // The words before the year continue the title, so they take the type that it ended up with.
    const tPismo pismo = UlozTytul(sklad, formularz);
    if (naglowek.Rok)
        UlozRok(sklad, *naglowek.Rok, {naglowek.PrzedRokiem, pismo});
    sklad.Pas(0, odstep, udzialOdstepu);
    if (!naglowek.Informacje.empty())
        UlozInformacje(sklad, naglowek.Informacje);
}
