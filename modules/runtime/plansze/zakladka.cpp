/*
 * Places the titles, labels and fields of one tab from top to bottom. y_ is the running height:
 * the Uloz methods draw from it and return where they ended, and the Dodaj methods move it on. A
 * row gets its edges from Krawedzie and its field places from Rozmiesc, then come its label,
 * fields, sub-fields and components. podTytulem_ remembers that a title or heading was drawn last,
 * which decides on gaps and rules.
 */
#include "modules/runtime/plansze/zakladka.h"

#include "contract/strumien_plansz.h"
#include "modules/runtime/plansze/kontrolki.h"

#include <algorithm>
#include <utility>

using namespace opis;

namespace plansza {
namespace {

constexpr int linia = wysokoscLiniiPlanszy;
constexpr int odstep = 4;
constexpr int lewa = 2 * odstep;
constexpr int prawa = szerokoscZakladki - odstep;
constexpr int wcieciePodpola = 12;
// The width of one share in a labelled row of numbers only; one field of another kind makes the
// row use the wider value below.
constexpr int szerokoscKolumny = 115;
constexpr int szerokoscKolumnyTekstu = 200;
constexpr int najwezszaEtykieta = 125;
constexpr int najwezszeObjasnienie = 180;
constexpr int marginesPrzewijania = 50;

/// The x of every edge when the row is shared out; with `kolumna` as the width of one share, a label gets the rest.
template <class Element>
std::vector<int> Krawedzie(const std::vector<Element>& elementy, bool zEtykieta, int kolumna) {
    // The result has one edge more than there are elements. With a label, prawa at 600 and two
    // elements of share 1 at 115, the fields start at 600 - 230 = 370 and the edges are 370, 485
    // and 600. Many columns would push that start too far left, so the label keeps at least 125.
    // The floor of 1.0 gives a lone narrow element the width of a full share. Without elements
    // only the start is returned, and nothing is divided by the zero sum.
    qreal suma = 0;
    for (const Element& element : elementy)
        suma += element.Szerokosc;
    const int od = zEtykieta ? std::max(lewa + najwezszaEtykieta, prawa - qRound(std::max(suma, 1.0) * kolumna)) : lewa;
    std::vector<int> krawedzie{od};
    qreal dotad = 0;
    // Rounding the running total instead of the single widths keeps errors from adding up, so the
    // last edge meets prawa.
    for (const Element& element : elementy)
        krawedzie.push_back(od + qRound((prawa - od) * (dotad += element.Szerokosc) / suma));
    return krawedzie;
}

std::vector<int> KrawedzieKolumn(const tBlok& tabela) {
    // One labelled row is enough to reserve the label column for the whole table, so that the
    // headings and the rows share their edges.
    return Krawedzie(tabela.Kolumny, std::ranges::any_of(tabela.Wiersze, &tWiersz::MaEtykiete), szerokoscKolumny);
}

std::vector<int> KrawedzieKomorek(const tWiersz& wiersz) {
    const bool liczby = std::ranges::all_of(wiersz.Komorki, [](const tKomorka& komorka) {
        return JestKwota(komorka.Typ) || komorka.Typ == tTypPola::Numer;
    });
    return Krawedzie(wiersz.Komorki, wiersz.MaEtykiete(), liczby ? szerokoscKolumny : szerokoscKolumnyTekstu);
}

/// Leaves a gap before the right edge.
QRect Prostokat(int od, int doX, int y, int wysokosc) {
    return {od, y, doX - od - odstep, wysokosc};
}

/// Without its own label in front, which the edit shows.
QString OpisPodpola(const tPodpole& podpole) {
    // Evening out the white space lets DodajPodpola match equal descriptions. With the label "a",
    // the text "a.  Kwota" ends up as "Kwota".
    QString opis = podpole.Opis.simplified();
    if (opis.startsWith(podpole.Etykieta + '.'))
        opis = opis.mid(podpole.Etykieta.size() + 1).trimmed();
    return opis;
}

} // namespace

tZakladka::tZakladka(QString nazwa) : nazwa_(std::move(nazwa)), y_(odstep) {
    tresc_.Identyfikator("Align", "alClient").Liczba("VertScrollBar.Margin", marginesPrzewijania);
}

tKomponent tZakladka::Strona() const {
    // Takes the content as it stands, so this has to come after the last row.
    return tKomponent("TPage").Tekst("Caption", nazwa_).Dodaj(tresc_);
}

void tZakladka::DodajTytul(const tSekcja& sekcja) {
    if (sekcja.Tytul.isEmpty())
        return;
    if (!podTytulem_)
        y_ += odstep;
    const int wysokosc = linia + odstep;
    // The ground goes in before the label that lies on it.
    tresc_.Dodaj(Tlo({odstep, y_, prawa - odstep, wysokosc}, sekcja.JestPodsekcja() ? "clScrollBar" : "clBtnShadow"));
    tresc_.Dodaj(Etykieta(sekcja.Tytul, Prostokat(lewa, prawa, y_ + odstep / 2, linia), tPismo::Grube));
    y_ += wysokosc + odstep;
    if (!sekcja.Objasnienie.isEmpty())
        y_ = UlozEtykiete({}, sekcja.Objasnienie, lewa, prawa) + odstep;
    podTytulem_ = true;
}

void tZakladka::DodajNaglowki(const tBlok& tabela) {
    const std::vector<int> krawedzie = KrawedzieKolumn(tabela);
    // The instructions name the columns by these letters.
    const bool zLiterami = !tabela.NaglowekWierszy.isEmpty();
    const int wysokosc = (zLiterami ? 2 : 1) * linia + odstep;
    const int gora = y_ + odstep / 2;
    tresc_.Dodaj(Tlo({odstep, y_, prawa - odstep, wysokosc}, "clBtnHighlight"));

    // Index 0 is the label column, present only if the first edge lies right of lewa; index i
    // stands for column i - 1. The letters follow i, so the label column is a and the first value
    // column b.
    for (size_t i = krawedzie.front() > lewa ? 0 : 1; i < krawedzie.size(); ++i) {
        const auto napisz = [&](const QString& tekst, int y, tPismo pismo) {
            tresc_.Dodaj(Etykieta(tekst, Prostokat(i == 0 ? lewa : krawedzie[i - 1], krawedzie[i], y, linia), pismo)
                             .Identyfikator("Alignment", "taCenter")
                             .Identyfikator("Layout", "tlCenter"));
        };
        const tKolumna kolumna = i == 0 ? tKolumna{tabela.NaglowekWierszy} : tabela.Kolumny[i - 1];
        napisz((kolumna.Nazwa + '\n' + kolumna.Objasnienie).trimmed(), gora, tPismo::Zwykle);
        if (zLiterami)
            napisz(QChar('a' + static_cast<int>(i)), gora + linia, tPismo::Drobne);
    }
    y_ += wysokosc + odstep;
    podTytulem_ = true;
}

tZakladka::tMiejsca tZakladka::Rozmiesc(const tBlok& blok, const tWiersz& wiersz) {
    const std::vector<int> krawedzie = blok.JestTabela() ? KrawedzieKolumn(blok) : KrawedzieKomorek(wiersz);
    const int ostatnia = static_cast<int>(krawedzie.size()) - 1;
    tMiejsca miejsca;
    int od = 0;
    for (const tKomorka& komorka : wiersz.Komorki) {
        // In a table Szerokosc counts the columns a cell spans; elsewhere a cell has its own pair
        // of edges. The last cell runs to the right edge: after a cell of one column, the second
        // and last cell of a three-column table covers columns 2 and 3. Cells that are no fields
        // use up space but get no place.
        const int rozpietosc = blok.JestTabela() ? qRound(komorka.Szerokosc) : 1;
        const int po = &komorka == &wiersz.Komorki.back() ? ostatnia : std::min(od + rozpietosc, ostatnia);
        if (komorka.JestPolem())
            miejsca.push_back({komorka, krawedzie[od], krawedzie[po]});
        od = po;
    }
    return miejsca;
}

void tZakladka::DodajWiersz(const tBlok& blok, const tWiersz& wiersz) {
    const tMiejsca miejsca = Rozmiesc(blok, wiersz);
    if (miejsca.empty() && !wiersz.MaEtykiete())
        return;
    // The exchange stands first so that a row without a label clears the flag too. A rule is drawn
    // only above a labelled row that does not directly follow a title or heading.
    if (!std::exchange(podTytulem_, false) && wiersz.MaEtykiete()) {
        tresc_.Dodaj(Kreska(Prostokat(lewa, prawa, y_, 1)));
        y_ += odstep;
    }
    // In a table the label ends at the first column, even if the first field stands further right.
    const int koniecEtykiety = miejsca.empty()     ? prawa
                               : blok.JestTabela() ? KrawedzieKolumn(blok).front()
                                                   : miejsca.front().Od;
    // Beside many columns an instruction would be a tall, narrow strip, so it goes under the row.
    const bool ciasno = koniecEtykiety - lewa < najwezszeObjasnienie;
    // Label and fields both start at the old y_, so it may move only after both are placed; the
    // taller one decides. If the instruction fits beside the fields, the later call draws nothing
    // and only the gap is added.
    const int dolEtykiety = UlozEtykiete(wiersz.Nazwa, ciasno ? QString() : wiersz.Objasnienie, lewa, koniecEtykiety);
    y_ = std::max(dolEtykiety, UlozPola(miejsca));
    y_ = UlozEtykiete({}, ciasno ? wiersz.Objasnienie : QString(), lewa, prawa) + odstep;

    DodajPodpola(miejsca);
    for (const tMiejsce& miejsce : miejsca)
        DodajSkladowe(miejsce.Komorka);
}

int tZakladka::UlozEtykiete(const QString& nazwa, const QString& objasnienie, int od, int doX) {
    int y = y_;
    for (const auto& [tekst, pismo] : {std::pair{nazwa, tPismo::Zwykle}, {objasnienie, tPismo::Drobne}}) {
        if (tekst.isEmpty())
            continue;
        // A name alone stands level with the text in its edit.
        const bool sama = objasnienie.isEmpty();
        const int wysokosc = sama ? wysokoscEdycji : linia;
        tKomponent etykieta = Etykieta(tekst, Prostokat(od, doX, y, wysokosc), pismo);
        tresc_.Dodaj(sama ? etykieta.Identyfikator("Layout", "tlCenter") : etykieta);
        y += wysokosc;
    }
    return y;
}

int tZakladka::UlozPola(const tMiejsca& miejsca) {
    // An edit shows its own number, a box does not.
    const auto maPodpis = [](const tMiejsce& miejsce) {
        return !miejsce.Komorka.Podpis.isEmpty() || JestPrzelacznikiem(miejsce.Komorka.Typ);
    };
    // One field with a caption lowers the whole row, so that the edits stay level.
    const int gora = y_ + (std::ranges::any_of(miejsca, maPodpis) ? linia + 1 : 0);
    int dol = y_;
    for (const tMiejsce& miejsce : miejsca) {
        const auto& [komorka, od, doX] = miejsce;
        if (maPodpis(miejsce))
            tresc_.Dodaj(
                Etykieta(komorka.PelnyPodpis(), Prostokat(od, doX, y_, linia)).Identyfikator("Layout", "tlBottom"));
        // The same width that Prostokat gives the control, so the height fits its columns of
        // boxes.
        int y = gora + WysokoscPola(komorka, doX - od - odstep);
        tresc_.Dodaj(Pole(komorka, Prostokat(od, doX, gora, y - gora)));
        if (!komorka.Objasnienie.isEmpty()) {
            tresc_.Dodaj(Etykieta(komorka.Objasnienie, Prostokat(od, doX, y, linia), tPismo::Drobne));
            y += linia;
        }
        dol = std::max(dol, y);
    }
    return dol;
}

void tZakladka::DodajPodpola(const tMiejsca& miejsca) {
    // Sub-fields that mean the same in different columns share a row.
    std::vector<std::pair<QString, tMiejsca>> wiersze;
    for (const tMiejsce& miejsce : miejsca) {
        for (const tPodpole& podpole : miejsce.Komorka.Podpola) {
            // An entry with the field's own number is that field, whose edit is already in the row
            // above.
            if (podpole.Numer == miejsce.Komorka.Numer)
                continue;
            const QString opis = OpisPodpola(podpole);
            // Places are added field by field, so the last one in a row tells whether this field
            // already has a sub-field there. Two equal descriptions under one field thus go into
            // separate rows.
            auto wiersz = std::ranges::find_if(
                wiersze, [&](const auto& inny) { return inny.first == opis && inny.second.back().Od != miejsce.Od; });
            if (wiersz == wiersze.end())
                wiersz = wiersze.insert(wiersz, {opis, {}});
            wiersz->second.push_back({Kwota(podpole.Numer), miejsce.Od, miejsce.Do});
        }
    }
    for (const auto& [opis, podpola] : wiersze) {
        // On whichever side has more room.
        const bool zLewej = podpola.front().Od - lewa >= prawa - podpola.back().Do;
        const int dolOpisu = zLewej ? UlozEtykiete(opis, {}, lewa + wcieciePodpola, podpola.front().Od)
                                    : UlozEtykiete(opis, {}, podpola.back().Do, prawa);
        y_ = std::max(dolOpisu, UlozPola(podpola)) + odstep;
    }
}

void tZakladka::DodajSkladowe(const tKomorka& komorka) {
    tWiersz wiersz;
    for (const tSkladowa& skladowa : komorka.Skladowe) {
        // A component with a pattern gets 2 shares, another one 3: the NIP, name and office in
        // DolaczeniePitD divide the row 2 : 3 : 3.
        const int udzial = skladowa.Wzorzec.isEmpty() ? 3 : 2;
        wiersz.Komorki.push_back(
            Grzebien(skladowa.Numer, skladowa.Podpis, skladowa.Wzorzec).Nazwana(komorka.Pozycja()).Szer(udzial));
    }
    // DodajWiersz calls back here for the new cells. A cell without components yields a row with
    // no cells and no name, at which DodajWiersz returns at once, and that ends the recursion.
    DodajWiersz({}, wiersz);
}

} // namespace plansza
