/*
 * Turns a question code and one packed integer into a call on the module, and packs the result
 * into one integer again. Odpowiedz first drops the codes that the form's generation does not
 * know, then asks the group functions in turn until one gives a value. A code that no group takes
 * is looked up among the features of the form. Answers are plain numbers, packed words and bytes,
 * released global blocks, or addresses of objects that outlive the question.
 */
#include "modules/runtime/modul/parametry.h"

#include "modules/runtime/modul/tablice.h"
#include "modules/runtime/plansze/plansze.h"

#include <algorithm>

namespace {

using enum tKodModulu;
using platform::GlobalBlock;

/// None for a question that belongs to another group.
using tOdpowiedz = std::optional<std::intptr_t>;

constexpr int numerInterfejsu = interfejsZDeskryptorem + 1;
constexpr int najdluzszaNazwaCzcionki = 50;

/// No block for no text.
std::intptr_t Blok(const QString& tekst) {
    return tekst.isEmpty() ? 0 : GlobalBlock::OfText(tekst).Release();
}

std::intptr_t Blok(const std::vector<tLiniaWyniku>& wyniki) {
    QStringList linie;
    for (const tLiniaWyniku& linia : wyniki)
        linie << linia.Tekst;
    return Blok(SpakujTeksty(linie));
}

template <class Rekord>
std::intptr_t BlokRekordu(const Rekord& rekord) {
    return GlobalBlock::OfRecord(rekord).Release();
}

/// For a text that outlives the question.
std::intptr_t Tekst(const QString& tekst) {
    // The answer is the address of the QString object itself, so a temporary must not be passed.
    // Texts made on the spot are stored in modul.OstatniTekst first, and stay valid until the next
    // such question overwrites it.
    return tekst.isEmpty() ? 0 : ZAdresu(&tekst);
}

QString TekstZAdresu(std::intptr_t parametr) {
    return parametr ? *NaAdres<const QString>(parametr) : QString();
}

/// Counted from 1; all zeros outside the table.
template <class Wpis>
Wpis WpisTablicy(const std::vector<Wpis>& tablica, std::intptr_t numer) {
    // Number 1 is the entry at index 0; 0 and size + 1 both give the empty entry.
    return numer >= 1 && numer <= std::ssize(tablica) ? tablica[numer - 1] : Wpis();
}

// ProceduraPola belongs to the first generation alone, while AtrybutyPol and KopiePol are known to
// all but the third. Odpowiedz answers 0 to an unknown code before any group sees it.
bool Zna(tGeneracja generacja, tKodModulu kod) {
    if (kod == ProceduraPola)
        return generacja == tGeneracja::Pierwsza;
    return generacja != tGeneracja::Trzecia || (kod != AtrybutyPol && kod != KopiePol);
}

// Handed out as a function pointer through `instancja`. Being noexcept, it ends the program if
// building the stream throws, instead of letting the exception reach the caller.
platform::Handle DajZasob(const QString& nazwa) noexcept {
    const opis::tFormularz& opis = Modul()->Definicja.Opis;
    if (!OpisMaPlansze(opis) || nazwa.compare(zasobPlansz, Qt::CaseInsensitive) != 0)
        return 0;
    const QByteArray strumien = ZbudujPlansze(opis);
    GlobalBlock blok = GlobalBlock::OfSize(strumien.size());
    // Without a block the copy is skipped, and the handle of the empty block is returned.
    if (blok)
        std::ranges::copy(std::as_bytes(std::span(strumien)), platform::BlockBytes(blok.Get()).begin());
    return blok.Release();
}

// It has static storage, so the address given for Instancja does not depend on any tModul object.
constexpr tInstancjaModulu instancja{DajZasob};

std::intptr_t OZadaniu(tObliczeniaModulu& obliczenia, tKodModulu kod, const tZadanieObliczen& zadanie, bool dokument) {
    switch (kod) {
    case Oblicz: return obliczenia.Oblicz(zadanie, dokument);
    case SprawdzObliczone: return obliczenia.SprawdzObliczone(zadanie, dokument);
    case PoZmianiePola: return obliczenia.PoZmianiePola(zadanie, dokument);
    case Formatuj: return obliczenia.Formatuj(zadanie);
    case SprawdzStronice: obliczenia.SprawdzStronice(zadanie); return 0;
    case SprawdzPole: obliczenia.SprawdzPole(zadanie); return 0;
    // Only TypPola comes here, since OObliczeniach passes on just the codes in its own list. A
    // field without a format gives 0.
    default:
        const std::optional<tFormatPola> format = obliczenia.FormatPola(zadanie.Pole);
        return format ? ZeSlow(static_cast<int>(format->Typ), format->SkladnikiDaty.toInt()) : 0;
    }
}

// For questions about a request, the low word of the parameter is the block with the
// tZadanieObliczen, and bit 0 of the high word becomes `dokument`. A block that cannot be read as
// a request gives 0.
tOdpowiedz OObliczeniach(tModul& modul, tKodModulu kod, std::intptr_t parametr) {
    tObliczeniaModulu& obliczenia = modul.Obliczenia;
    // Only the value 1 switches an option on; a byte of 2 counts as off.
    const auto tak = [&](int bajt) { return Bajt(parametr, bajt) == 1; };
    switch (kod) {
    case Oblicz:
    case SprawdzObliczone:
    case PoZmianiePola:
    case Formatuj:
    case SprawdzStronice:
    case SprawdzPole:
    case TypPola:
        // A copy: a run that this request sets off may rewrite the block.
        if (const auto* zadanie = platform::BlockRecord<tZadanieObliczen>(MlodszeSlowo(parametr)))
            return OZadaniu(obliczenia, kod, tZadanieObliczen(*zadanie), (StarszeSlowo(parametr) & 1) != 0);
        return 0;
    case NastepnyKomunikat:
        // The answer is a block that holds the handle of a second block with the text, so the
        // receiver has two blocks to deal with.
        if (const std::optional<tKomunikat> komunikat = obliczenia.NastepnyKomunikat())
            return BlokRekordu(
                tKomunikatModulu{GlobalBlock::OfText(komunikat->Tekst).Release(), komunikat->Pole, komunikat->Rodzaj});
        return 0;
    case NastepneDzialanie: return static_cast<int>(obliczenia.NastepneDzialanie().value_or(tDzialanie()));
    case ZakresDzialania: return ZeSlow(obliczenia.ZakresDzialania().Od, obliczenia.ZakresDzialania().Do);
    case UstawOpcjeWyswietlania: obliczenia.OpcjeWyswietlania = {tak(0), tak(1), tak(2), tak(3)}; return 0;
    case KoniecObliczen: return 0; // a run leaves nothing to free: the tables of sub-fields never change
    case UstawOpcjeObliczen: obliczenia.OpcjaObliczen = tak(0); return 0;
    // `using enum` brings in an enumerator with the same name as the function, so both are written
    // out in full.
    case tKodModulu::TekstNaKwote: return BlokRekordu(::TekstNaKwote(platform::BlockText(MlodszeSlowo(parametr))));
    case FormatDaty: return Blok(tZapisLiczb().WzorDaty.toString());
    case Separatory: return ZBajtow(tZapisLiczb().SeparatorDziesietny.cell(), tZapisLiczb().SeparatorTysiecy.cell());
    default: return {};
    }
}

// Four questions draw on one position. SzukajPola remembers what it found, so asking for the
// place, the corner and the size of a field in turn searches the pages only once.
std::intptr_t OPolozeniu(const std::optional<tPolozeniePola>& polozenie, tKodModulu kod) {
    if (!polozenie)
        return 0;
    const auto& [strona, typ, rodzaj, prostokat] = *polozenie;
    switch (kod) {
    case PolozeniePola: return ZeSlow(strona, ZBajtow(static_cast<int>(typ), static_cast<int>(rodzaj)));
    case PoczatekPola: return ZeSlow(prostokat.X, prostokat.Y);
    case RozmiarPola: return ZeSlow(prostokat.Szerokosc, prostokat.Wysokosc);
    default: return BlokRekordu(prostokat);
    }
}

// Replaces each text with its number and value: values 5 and 9 become "1=5" and "2=9". The numbers
// follow the order of Grupy(), so line n here belongs to line n of the GrupyTekstow answer.
std::vector<tLiniaWyniku> PonumerowaneWartosci(std::vector<tLiniaWyniku> linie) {
    for (int numer = 0; auto& linia : linie)
        linia.Tekst = QString::number(++numer) + '=' + QString::number(linia.Wartosc);
    return linie;
}

tOdpowiedz OPolach(tModul& modul, tKodModulu kod, std::intptr_t parametr) {
    tStronyModulu& strony = modul.Strony;
    const int pole = MlodszeSlowo(parametr);
    const int kratka = Bajt(parametr, 2);
    switch (kod) {
    case PolozeniePola:
    case PoczatekPola:
    case RozmiarPola:
    case ProstokatPola: return OPolozeniu(strony.SzukajPola(pole, kratka), kod);
    // Here the low word is a block with the point, not a field number. An unreadable block and a
    // point that hits no field both give 0.
    case PoleWPunkcie: {
        const auto* punkt = platform::BlockRecord<tPunktStrony>(MlodszeSlowo(parametr));
        const std::optional<tTrafionePole> trafione = punkt ? strony.SzukajWPunkcie(*punkt) : std::nullopt;
        return trafione ? ZeSlow(trafione->Pole, ZBajtow(trafione->Kratka, static_cast<int>(trafione->Rodzaj))) : 0;
    }
    case OpisPola: return Blok(strony.OpisPola(pole, kratka, Bajt(parametr, 3)));
    case GrupyTekstow: return Blok(strony.Grupy());
    case WartosciGrupTekstow: return Blok(PonumerowaneWartosci(strony.Grupy()));
    case GrupaPola: return Blok(strony.Grupy(pole));
    case TekstyGrupy: return Blok(strony.TekstyGrupy(TekstZAdresu(parametr)));
    case NazwyPol: {
        int najwiekszePole = 0;
        // This call also fills najwiekszePole, so it has to finish before the answer is packed.
        const std::intptr_t nazwy = Blok(strony.NazwyPol(najwiekszePole));
        return ZeSlow(MlodszeSlowo(nazwy), najwiekszePole);
    }
    default: return {};
    }
}

// Gives the page on one half of a sheet. With the first sheet holding pages 4 and 1, half 1 gives
// 4, half 2 gives 1, and any other half gives the sheet number back. A number outside the table is
// also returned as it came, but a form without sheets gives 0.
int StronaNaArkuszu(const tPapier& papier, int numer, int polowa) {
    if (papier.Arkusze.empty())
        return 0;
    if (numer < 1 || numer > std::ssize(papier.Arkusze))
        return numer;
    const auto [pierwsza, druga] = papier.Arkusze[numer - 1];
    return polowa == 1 ? pierwsza : polowa == 2 ? druga : numer;
}

tOdpowiedz OPapierze(tModul& modul, tKodModulu kod, std::intptr_t parametr) {
    const tPapier& papier = modul.Definicja.Papier;
    const int numer = MlodszeSlowo(parametr);
    switch (kod) {
    // A parameter of 0 asks for pages, anything else for sheets.
    case IloscStron: return parametr == 0 ? modul.Strony.Ilosc() : std::ssize(papier.Arkusze);
    case PolozenieStrony: {
        const QPoint polozenie =
            WpisTablicy(StarszeSlowo(parametr) ? papier.PolozeniaNaArkuszu : papier.Polozenia, numer);
        // y goes into the first word and x into the second, the other way round than in
        // PoczatekPola.
        return ZeSlow(polozenie.y(), polozenie.x());
    }
    case StronaArkusza: return Bajt(parametr, 3) ? StronaNaArkuszu(papier, numer, Bajt(parametr, 2)) : numer;
    // The pair of pages is spread over the two words; a sheet outside the table gives two zeros.
    case Arkusz: return std::apply(ZeSlow, WpisTablicy(papier.Arkusze, parametr));
    default: return {};
    }
}

tOdpowiedz OWygladzie(tModul& modul, tKodModulu kod, std::intptr_t parametr) {
    tStanDruku& stan = StanDruku();
    // Colours are numbered from 1, and this check must come before every `- 1` used as an index.
    const auto jestKolor = [&](std::intptr_t numer) { return numer >= 1 && numer <= stan.LiczbaKolorow; };
    switch (kod) {
    case UstawCzcionkeTekstow:
        // An empty name leaves the current font as it is, whereas UstawCzcionkePol below stores an
        // empty name too.
        if (const QString nazwa = TekstZAdresu(parametr); !nazwa.isEmpty())
            stan.CzcionkaTekstow = nazwa.left(najdluzszaNazwaCzcionki);
        return 0;
    case UstawCzcionkePol: stan.CzcionkaPol = TekstZAdresu(parametr).left(najdluzszaNazwaCzcionki); return 0;
    // The address leads to the live setting, so a reader that keeps it sees later changes of the
    // font.
    case CzcionkaTekstow: return ZAdresu(&stan.CzcionkaTekstow);
    case CzcionkaPol: return ZAdresu(&stan.CzcionkaPol);
    case IloscKolorow: return stan.LiczbaKolorow;
    case KolorDomyslny: {
        const QRgb kolor = jestKolor(parametr) ? modul.KoloryDomyslne[parametr - 1] : 0;
        return ZeSlow(ZBajtow(qRed(kolor), qGreen(kolor)), qBlue(kolor));
    }
    // Byte 0 is the number of the colour, bytes 1 to 3 are red, green and blue. The answer tells
    // whether the number was accepted.
    case UstawKolor:
        if (!jestKolor(Bajt(parametr, 0)))
            return 0;
        stan.KoloryFormularza[Bajt(parametr, 0) - 1] = qRgb(Bajt(parametr, 1), Bajt(parametr, 2), Bajt(parametr, 3));
        return 1;
    // A parameter of 0 removes the text, which is different from the address of an empty one.
    case UstawStopke: stan.TekstStopki = parametr ? std::optional(TekstZAdresu(parametr)) : std::nullopt; return 0;
    case UstawSzerokoscStopki: stan.SzerokoscStopki = MlodszeSlowo(parametr); return 0;
    default: return {};
    }
}

// The module is not used: running drawings are found by window in the state that StanDruku()
// returns.
tOdpowiedz ORysowaniu(tModul&, tKodModulu kod, std::intptr_t parametr) {
    const auto okno = static_cast<tIdOkna>(parametr);
    switch (kod) {
    case PrzerwijRysowanie: PrzerwijMalowanie(okno); return 0;
    // No window means all of them, while a window of 0 in the question above would match only
    // drawings with that number.
    case PrzerwijWszystko: PrzerwijMalowanie({}); return 0;
    case RysowanieZakonczone:
    case OknoWolne: return RysowanieDlaOkna(okno) == nullptr;
    case RysowanieTrwa: return RysowanieDlaOkna(okno) != nullptr;
    case UstawOdstepSprawdzania: {
        // The window sits above the low 16 bits, and byte 0 holds the new interval. The answer is
        // the interval that was set before, or 0 when nothing is being drawn for the window.
        tKontekstDruku* const kontekst = RysowanieDlaOkna(okno >> std::numeric_limits<quint16>::digits);
        return kontekst ? std::exchange(kontekst->OdstepSprawdzania, Bajt(parametr, 0)) : 0;
    }
    default: return {};
    }
}

// The low word is the handle of the document and the high word the field. The document is prepared
// before the code is looked at, even for a code that this group does not answer.
tOdpowiedz ODokumencie(tModul& modul, tKodModulu kod, std::intptr_t parametr) {
    const tDefinicjaFormularza& forma = modul.Definicja;
    const int pole = StarszeSlowo(parametr);
    return modul.Obliczenia.OdczytajDokument(MlodszeSlowo(parametr), [&](const tOdczyt& dokument) -> tOdpowiedz {
        switch (kod) {
        // Field number 0 means that the form has no field for the year, so its fixed year is
        // given.
        case Rok: return forma.PoleRoku ? dokument.rok(forma.PoleRoku) : forma.StalyRok;
        case Miesiac: return forma.PoleMiesiaca ? dokument.miesiac(forma.PoleMiesiaca) : 0;
        case OpisDokumentu: return forma.OpisDokumentu ? Blok(SpakujWiersz(forma.OpisDokumentu(dokument))) : 0;
        case ListaWyboru: return forma.ListaWyboru ? Blok(SpakujTeksty(forma.ListaWyboru(dokument, pole))) : 0;
        case RekordyPol: return Blok(SpakujRekordyPol(forma.RekordyPol.value(pole)));
        case ProceduraPola:
            return forma.ProceduraPola ? Tekst(modul.OstatniTekst = forma.ProceduraPola(dokument, pole)) : 0;
        default: return {};
        }
    });
}

tOdpowiedz InfoFormularza(tModul& modul, tKodModulu kod, std::intptr_t) {
    const tDefinicjaFormularza& forma = modul.Definicja;
    switch (kod) {
    case Znacznik: return znacznikInterfejsu;
    case NumerInterfejsu: return Tekst(modul.OstatniTekst = QString::number(numerInterfejsu));
    case NazwaModulu: return Tekst(forma.Nazwa);
    case Skrot: return Tekst(forma.Skrot);
    case PelnaNazwa: return Tekst(forma.PelnaNazwa);
    case Tytul: return Tekst(forma.Tytul);
    case Urzad: return Tekst(forma.Urzad);
    case MiejsceWDrzewie: return Tekst(forma.MiejsceWDrzewie);
    case Wersja: return forma.Wersja;
    case Informacja23: return forma.Poprzednik.isEmpty() ? 0 : Blok("symbol=" + forma.Poprzednik);
    case KolejnoscObliczen: return Blok(modul.KolejnoscObliczen);
    case KolejnoscPol: return Blok(SpakujZakresy(forma.KolejnoscPol));
    case MapaPomocy: return Blok(SpakujTekstyPosortowane(forma.MapaPomocy));
    case AtrybutyPol: return Blok(SpakujAtrybutyPol(Podpola(forma.Opis)));
    case Aliasy: return Blok(SpakujZalaczniki(forma.Zalaczniki));
    case Zaleznosci: {
        // The first such question may run all the rules to survey them, so it is asked only of
        // forms that take dependencies from their rules.
        const QMap<QString, QStringList> zRegul =
            forma.ZaleznosciZRegul ? modul.Obliczenia.OdczytyRegul().LinieZaleznosci() : QMap<QString, QStringList>();
        return Blok(SpakujTeksty(LinieZaleznosci(forma.Zaleznosci, zRegul)));
    }
    case Instancja: return ZAdresu(&instancja);
    case MaPlansze: return OpisMaPlansze(forma.Opis);
    default: return {};
    }
}

} // namespace

std::intptr_t Odpowiedz(tModul& modul, tKodModulu kod, std::intptr_t parametr) {
    // Only the lowest byte identifies the question; anything above it is ignored.
    kod = static_cast<tKodModulu>(Bajt(static_cast<std::intptr_t>(kod), 0));
    if (!Zna(modul.Definicja.Generacja, kod))
        return 0;
    // ODokumencie is last because it prepares a document for every code that reaches it. The list
    // needs one signature, which is why some groups take parameters that they do not use.
    for (const auto grupa : {OObliczeniach, OPolach, InfoFormularza, OPapierze, OWygladzie, ORysowaniu, ODokumencie}) {
        // This tests whether there is an answer, not its value: an answer of 0 also ends the
        // search.
        if (const tOdpowiedz odpowiedz = grupa(modul, kod, parametr))
            return *odpowiedz;
    }
    // Both codes of the pair ask about the same feature. The answer is 1 or 0, so a code that
    // nobody knows gives 0.
    return std::ranges::count(modul.Definicja.Cechy, kod == Informacja53Ponownie ? Informacja53 : kod) > 0;
}
