/*
 * Puts questions to a form's module and turns the replies into tOdpowiedzModulu. The constructor
 * prepares the tax tables and one request record, which every question fills anew; Rozpocznij then
 * sets the sheet that Klucz and the later questions use. The reply's flags and text are taken
 * apart first, then the queued actions are emptied: ranges go back to the caller, while reloads
 * are carried out on the form at once. The destructor drops leftover messages, restores the
 * earlier sheet and lets the outermost conversation close the module's calculation.
 */
#include "formdoc/obliczenia/rozmowa.h"

#include "formdoc/dokument/custom_formul.h"

#include <algorithm>

using platform::GlobalBlock;

namespace {

GlobalBlock BlokTabeli(const QStringList& linie) {
    return linie.isEmpty() ? GlobalBlock() : GlobalBlock::OfText(linie.join("\r\n"));
}

tOpcjeWyswietlania OpcjeWyswietlania(const TParamFormul& param) {
    return {.ZeraKwot = param.JestParametr(pwZeraKwotWidoczne),
            .ZeraNumerow = param.JestParametr(pwZeraNumerowWidoczne),
            .OdstepyTysiecy = param.JestParametr(pwodstepyMiedzyTys),
            .KreskaZamiastGroszy = param.JestParametr(pwZakanczanieKwotBezDec),
            .CzesciPomocnicze = param.JestParametr(pwWyswOblWPomCzesciach)};
}

/// An older module has no word of its own for UsunWzor, and sets the two lowest bits together.
tDzialania DzialaniaStaregoModulu(tDzialania dzialania) {
    constexpr tDzialania obaNajnizsze = tDzialanie::PrzeliczZakres | tDzialanie::WczytajKolejnoscPol;
    // Cleared before the test, so that the flag can only come from the pair. Both lowest bits
    // together become UsunWzor and are removed; one of them alone keeps its own meaning, and other
    // flags pass through.
    dzialania.setFlag(tDzialanie::UsunWzor, false);
    return dzialania.testFlags(obaNajnizsze) ? (dzialania & ~obaNajnizsze) | tDzialanie::UsunWzor : dzialania;
}

} // namespace

TKolejnoscObliczen KolejnoscObliczen(TCustomFormul& formularz) {
    const QList<quint16> podana = formularz.Modul().KolejnoscObliczen(formularz.Dane().DajBlokDanych());
    if (!podana.isEmpty()) {
        // The highest number and the last one can differ: the order 3, 9, 5 gives 9 here and 5
        // below. Without an order from the module both limits stay as they were.
        formularz.MaxPoleObliczen = std::ranges::max(podana);
        formularz.MaxPole = podana.last();
    }
    return {podana, formularz.MaxPoleObliczen};
}

TRozmowa::TRozmowa(TCustomFormul& formularz, int& zagniezdzenie, TNrPola zmienione)
    : formularz_(formularz), modul_(formularz.Modul()), zagniezdzenie_(zagniezdzenie), zmienione_(zmienione),
      poprzedniaStronica_(formularz.Dane().BiezacaStronica()), kolejnosc_(KolejnoscObliczen(formularz)) {
    formularz_.PrzedObliczeniem();
    skala_ = BlokTabeli(formularz_.SkalaPodatkowa());
    stawki_ = BlokTabeli(formularz_.StawkiZUS());
    zadanie_ = GlobalBlock::OfRecord(tZadanieObliczen());
    // Counted as the last step: if an earlier one threw, no destructor would run to take the count
    // back.
    ++zagniezdzenie_;
}

TRozmowa::~TRozmowa() {
    // The module's lists serve all of its documents.
    PominKomunikaty();
    formularz_.Dane().UstawBiezacaStronice(poprzedniaStronica_);
    // A conversation opened inside another takes the count from 1 to 2 and back to 1, so the
    // module is not told of the end while the outer one still runs.
    if (--zagniezdzenie_ == 0)
        modul_.KoniecObliczen();
}

QList<tZakresPol> TRozmowa::Rozpocznij(int stronica) {
    stronica_ = static_cast<quint16>(stronica);
    modul_.UstawOpcje(OpcjeWyswietlania(formularz_.DajParamFormul()));
    // Field 0 stands for the survey of the document, not for a field to calculate.
    return Zapytaj(tKodModulu::Oblicz, 0).DoPrzeliczenia;
}

QList<tZakresPol> TRozmowa::ZalezneOd(quint16 pole) {
    // The same survey, with this field passed as the edited one for a single question; zmienione_
    // keeps the real edit.
    return Zapytaj(tKodModulu::Oblicz, 0, Klucz(pole)).DoPrzeliczenia;
}

TNrPola TRozmowa::Klucz(quint16 pole) const {
    return IdPola(pole, stronica_);
}

tOdpowiedzModulu TRozmowa::Zapytaj(tKodModulu pytanie, quint16 pole) {
    return Zapytaj(pytanie, pole, zmienione_);
}

tOdpowiedzModulu TRozmowa::ZapytajOMiejsce(tKodModulu pytanie, int miejsce) {
    const quint16 pole = kolejnosc_[miejsce];
    tOdpowiedzModulu odpowiedz = Zapytaj(pytanie, pole);
    if (!odpowiedz.KoniecPol || kolejnosc_.PodanaPrzezModul())
        return odpowiedz;

    kolejnosc_.Utnij(miejsce);
    // The limit is taken from this field while it is still unset, and later only grows: with 40
    // stored, an end at 55 raises it to 55 and an end at 30 leaves 40.
    if (formularz_.OstatniePole == ostatniePoleFormularza || formularz_.OstatniePole < pole)
        formularz_.OstatniePole = pole;
    formularz_.MaxPole = formularz_.MaxPoleObliczen = formularz_.OstatniePole;
    if (formularz_.MaxPoleNawigacji == ostatniePoleFormularza)
        formularz_.MaxPoleNawigacji = formularz_.OstatniePole;
    return odpowiedz;
}

tOdpowiedzModulu TRozmowa::Zapytaj(tKodModulu pytanie, quint16 pole, TNrPola zmienione) {
    auto* const zadanie = zadanie_.Record<tZadanieObliczen>();
    // Without a request record the module is not asked, and the answer holds neither a result nor
    // ranges.
    if (!zadanie)
        return {};
    tDaneFormul& dane = formularz_.Dane();
    dane.UstawBiezacaStronice(stronica_);
    *zadanie = {.Pole = pole,
                .Dane = dane.DajBlokDanych(tTrybBloku::SameWartosci),
                .ZmienionePole = zmienione.Pole,
                .SkalaPodatkowa = skala_.Get(),
                .StawkiZUS = stawki_.Get(),
                .Stronica = stronica_,
                .StronicaZmienionego = zmienione.Stronica};

    // Compared with the count after the call, so that only reads made during this question mark
    // the answer as resting on another document.
    const quint64 odczytyPrzed = dane.OdczytyZInnych();
    const auto [flagi, tekst] = modul_.Zapytaj(pytanie, zadanie_.Get(), formularz_.FlagaDokumentu());
    tOdpowiedzModulu odpowiedz;
    odpowiedz.ZInnegoDokumentu = dane.OdczytyZInnych() != odczytyPrzed;
    odpowiedz.KoniecPol = flagi.testFlag(tFlagaWyniku::BrakPola);

    const bool staryModul = dane.NumerInterfejsu < interfejsZDeskryptorem;
    if (flagi.testFlag(tFlagaWyniku::JestWynik)) {
        // With # standing for the marker, "#30#10+20" gives the result 30 and the formula 10+20;
        // further markers stay in the formula. Text without a leading marker, or from an older
        // module, is the result as a whole.
        const bool zeWzorem = !staryModul && tekst.startsWith(QChar(znacznikWzoru));
        odpowiedz.Wynik = zeWzorem ? tekst.section(QChar(znacznikWzoru), 1, 1) : tekst;
        odpowiedz.Wzor = zeWzorem ? tekst.section(QChar(znacznikWzoru), 2) : QString();
    }
    // The checks of a sheet and of one field answer no flags, but may queue actions all the same.
    const bool bezFlag = pytanie == tKodModulu::SprawdzStronice || pytanie == tKodModulu::SprawdzPole;
    if (bezFlag || flagi.testFlag(tFlagaWyniku::SaDzialania))
        OdbierzDzialania(odpowiedz, staryModul && pytanie != tKodModulu::PoZmianiePola);
    return odpowiedz;
}

void TRozmowa::OdbierzDzialania(tOdpowiedzModulu& odpowiedz, bool poStaremu) {
    tDzialania wszystkie;
    while (const tDzialania slowo = modul_.NastepneDzialanie()) {
        // Translated word by word, before merging: two old words with one of the lowest bits each
        // must not add up to UsunWzor.
        const tDzialania dzialania = poStaremu ? DzialaniaStaregoModulu(slowo) : slowo;
        // An older module names no range; it means field 0, which every run asks anyway.
        if (dzialania.testFlag(tDzialanie::PrzeliczZakres) && !poStaremu)
            odpowiedz.DoPrzeliczenia << modul_.ZakresDzialania();
        wszystkie |= dzialania;
    }
    odpowiedz.DoPrzeliczenia.removeAll(tZakresPol());
    odpowiedz.WynikJestTekstem = wszystkie.testFlag(tDzialanie::UsunWzor);
    // Reloads wait until the queue is empty and run once, however many words asked for them. The
    // order held by this conversation is not replaced.
    if (wszystkie.testFlag(tDzialanie::WczytajKolejnoscPol))
        formularz_.WczytajKolejnoscPol();
    if (wszystkie.testFlag(tDzialanie::WczytajAtrybuty))
        formularz_.WczytajAtrybuty();
}

void TRozmowa::OdbierzKomunikaty(TListaBledow& lista) {
    while (const std::optional<tKomunikatOPolu> komunikat = modul_.NastepnyKomunikat()) {
        // Klucz uses the current sheet, so messages have to be collected before Rozpocznij moves
        // to another one. Those without text are taken from the queue too, but not listed.
        if (!komunikat->Tekst.isEmpty())
            lista.DopiszBlad(komunikat->Tekst, Klucz(komunikat->Pole), komunikat->Rodzaj);
    }
}

void TRozmowa::PominKomunikaty() {
    while (modul_.NastepnyKomunikat()) {
    }
}
