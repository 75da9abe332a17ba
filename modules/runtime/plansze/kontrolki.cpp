/*
 * Turns cells and texts into single stream components with a given rectangle. Pole makes an edit
 * or a panel of check boxes, depending on the cell's type, and WysokoscPola tells the layout
 * beforehand how tall that control will be. Both get the columns of boxes from KolumnyKratek, so
 * they have to be given the same width.
 */
#include "modules/runtime/plansze/kontrolki.h"

#include "contract/strumien_plansz.h"

#include <algorithm>

using namespace opis;

namespace plansza {
namespace {

constexpr int stopienDrobny = 10;
constexpr int wysokoscKratki = 17;
/// The box itself and the gap before the next one.
constexpr int szerokoscKratki = 26;

int IloscKratek(const tKomorka& komorka) {
    return static_cast<int>(komorka.Kratki.size());
}

int KolumnyKratek(const tKomorka& komorka, int szerokosc) {
    // A count set in the description wins. Otherwise the longest caption decides: with columns 100
    // wide and 250 to fill, four boxes stand in 2 columns. This branch gives at least 1, as the
    // callers divide by the result, and the inner max keeps the upper bound of clamp from falling
    // below the lower one when there are no boxes.
    if (komorka.KolumnyKratek > 0)
        return komorka.KolumnyKratek;
    qsizetype najdluzszy = 0;
    for (int kratka = 1; kratka <= IloscKratek(komorka); ++kratka)
        najdluzszy = std::max(najdluzszy, komorka.PodpisKratki(kratka).size());
    const int kolumna = szerokoscKratki + static_cast<int>(najdluzszy) * (szerokoscCyfryPlanszy - 1);
    return std::clamp(szerokosc / kolumna, 1, std::max(IloscKratek(komorka), 1));
}

tKomponent GrupaKratek(const tKomorka& komorka, const QRect& miejsce) {
    tKomponent panel("TPanel_f");
    panel.Miejsce(miejsce).Identyfikator("BevelOuter", "bvNone");
    const int kolumny = KolumnyKratek(komorka, miejsce.width());
    const int szerokosc = miejsce.width() / kolumny;
    for (int i = 0; i < IloscKratek(komorka); ++i) {
        // Coordinates count from the panel's corner. With 2 columns the fifth box (i = 4) goes to
        // column 0 of row 2, so its top is 34. The boxes share the field's number, and NrPrz,
        // counted from 1, tells them apart.
        panel.Dodaj(tKomponent("TCheckBox_f")
                        .Miejsce({i % kolumny * szerokosc, i / kolumny * wysokoscKratki, szerokosc, wysokoscKratki})
                        .Tekst("Caption", komorka.PodpisKratki(i + 1))
                        .Liczba("nrP", komorka.Numer)
                        .Liczba("NrPrz", i + 1));
    }
    return panel;
}

tKomponent Edycja(const tKomorka& komorka, const QRect& miejsce) {
    tKomponent edycja("TEdit_f");
    edycja.Miejsce(miejsce).Liczba("nrP", komorka.Numer);
    if (JestKwota(komorka.Typ))
        edycja.Identyfikator("Alignment", "taRightJustify");

    // Dates and postal codes get a mask and a length limit, a NIP only the limit.
    const bool zMaska = komorka.Wzorzec == wzorzecDaty || komorka.Wzorzec == wzorzecKodu;
    if (zMaska)
        edycja.Tekst("EditMask", komorka.Wzorzec + ";1;_");
    if (zMaska || komorka.Wzorzec == wzorzecNip)
        edycja.Liczba("MaxLength", static_cast<int>(komorka.Wzorzec.size()));
    return edycja;
}

} // namespace

tKomponent Etykieta(const QString& tekst, const QRect& miejsce, tPismo pismo) {
    tKomponent etykieta("TLabel_f");
    // Cutting at the limit here keeps Napis from adding an ellipsis; the rest goes on in C1, C2
    // and so on. A text of exactly the limit gets no C1, and what exceeds the last part is
    // dropped.
    etykieta.Miejsce(miejsce).Tekst("Caption", tekst.left(najdluzszyTekstPlanszy));
    for (int czesc = 1; czesc <= ciagiDalszeEtykiety && czesc * najdluzszyTekstPlanszy < tekst.size(); ++czesc)
        etykieta.Tekst(QString("C%1").arg(czesc), tekst.mid(czesc * najdluzszyTekstPlanszy, najdluzszyTekstPlanszy));
    if (pismo == tPismo::Grube)
        etykieta.Zbior("Font.Style", {"fsBold"});
    if (pismo == tPismo::Drobne)
        etykieta.Liczba("Font.Height", -stopienDrobny).Identyfikator("Font.Color", "clGrayText");
    return etykieta;
}

tKomponent Tlo(const QRect& miejsce, const QString& kolor) {
    return tKomponent("TBevel_f").Miejsce(miejsce).Identyfikator("Color", kolor);
}

tKomponent Kreska(const QRect& miejsce) {
    return tKomponent("TBevel_f").Miejsce(miejsce).Identyfikator("Shape", "bsTopLine");
}

int WysokoscPola(const tKomorka& komorka, int szerokosc) {
    if (!JestPrzelacznikiem(komorka.Typ))
        return wysokoscEdycji + (komorka.IloscLinii - 1) * wysokoscLiniiPlanszy;
    const int kolumny = KolumnyKratek(komorka, szerokosc);
    // Rounds up to whole rows: 5 boxes in 2 columns give 3 rows, 51 high.
    return (IloscKratek(komorka) + kolumny - 1) / kolumny * wysokoscKratki;
}

tKomponent Pole(const tKomorka& komorka, const QRect& miejsce) {
    return JestPrzelacznikiem(komorka.Typ) ? GrupaKratek(komorka, miejsce) : Edycja(komorka, miejsce);
}

} // namespace plansza
