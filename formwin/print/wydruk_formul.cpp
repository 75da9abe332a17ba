/*
 * Holds what a print dialog edits: the printer, its settings, the page range and the current
 * page's correction. Setters change a value, then ask for the controls and the preview to be
 * refreshed, at once through Zmieniono or after a delay in UstawParametr. Loading goes from the
 * printer to its settings and then to the correction, because each step needs the one before.
 * Settings stay in memory until ZapiszUstawienia, but separate page corrections are also stored
 * when PrzejdzDoStrony leaves a page.
 */
#include "formwin/print/wydruk_formul.h"

#include "arvlib/controls/okna.h"
#include "arvlib/core/ini_file.h"
#include "formdoc/program/katalogi.h"

#include <chrono>

namespace {

constexpr std::chrono::milliseconds zwlokaPodgladu{200};
constexpr tGranice graniceKolumn{1, 5};
constexpr tGranice graniceRzedow{1, 10};

} // namespace

TWydrukFormul::TWydrukFormul(QObject* rodzic) : QObject(rodzic) {
    zegarPodgladu_.setSingleShot(true);
    zegarPodgladu_.setInterval(zwlokaPodgladu);
    // Starting a running timer begins its wait anew, so a quick series of changes costs one
    // preview, 200 ms after the last.
    connect(&zegarPodgladu_, &QTimer::timeout, this, &TWydrukFormul::OdswiezPodglad);
}

void TWydrukFormul::UstawDokument(TCustomFormul* dokument) {
    strony_ = tStronyFormularza(dokument);
    pamiec_ = strony_.Pamiec();
    // The page is set before loading, since the correction is read for it. The end of the range
    // follows the loading, because the count depends on the pwDwieStrony found there.
    odStrony_ = 1;
    WczytajUstawienia();
    UstawParametr(tParametrWydruku::DoStrony, LiczbaStron());
}

void TWydrukFormul::Zmieniono() {
    emit AktualizujKontrolki();
    emit OdswiezPodglad();
}

void TWydrukFormul::UstawOpcje(TCoWWydruku opcja, bool wlaczona) {
    SetParametry(TParamWydruku(ustawienia_.Parametry).setFlag(opcja, wlaczona));
}

void TWydrukFormul::SetParametry(TParamWydruku parametry) {
    const bool bylyDwie = Opcja(pwDwieStrony);
    ustawienia_.Parametry = UzgodnijParametry(parametry, ustawienia_.Parametry);
    // UzgodnijParametry may settle on other options than those requested, so its outcome is what
    // gets compared.
    if (Opcja(pwDwieStrony) != bylyDwie)
        WybierzWszystkieStrony();
    Zmieniono();
}

/// A range of pages means nothing as a range of double sheets, nor the other way round.
void TWydrukFormul::WybierzWszystkieStrony() {
    PrzejdzDoStrony(1);
    doStrony_ = LiczbaStron();
}

int TWydrukFormul::DajParametr(tParametrWydruku parametr) const {
    switch (parametr) {
    case tParametrWydruku::IlKolumn: return ilKolumn_;
    case tParametrWydruku::IlRzedow: return ilRzedow_;
    case tParametrWydruku::OdStrony: return odStrony_;
    case tParametrWydruku::DoStrony: return doStrony_;
    case tParametrWydruku::Skala: return ustawienia_.Skala;
    case tParametrWydruku::PrzesWDol: return korekta_.Przesuniecie.y();
    case tParametrWydruku::PrzesWPrawo: return korekta_.Przesuniecie.x();
    case tParametrWydruku::IlKopii: return ustawienia_.IlKopii;
    }
    return 0;
}

tGranice TWydrukFormul::GraniceParametru(tParametrWydruku parametr) const {
    switch (parametr) {
    case tParametrWydruku::IlKolumn: return graniceKolumn;
    case tParametrWydruku::IlRzedow: return graniceRzedow;
    // A document without pages still gets 1 to 1, which keeps the lower limit from passing the
    // upper one.
    case tParametrWydruku::OdStrony: return {1, qMax(1, LiczbaStron())};
    case tParametrWydruku::DoStrony: return {0, qMax(1, LiczbaStron())};
    case tParametrWydruku::Skala: return graniceSkali;
    case tParametrWydruku::PrzesWDol:
    case tParametrWydruku::PrzesWPrawo: return granicePrzesuniecia;
    case tParametrWydruku::IlKopii: return graniceKopii;
    }
    return {};
}

void TWydrukFormul::UstawParametr(tParametrWydruku parametr, int wartosc) {
    const tGranice granice = GraniceParametru(parametr);
    // As a first page, 0 selects the last one: 5 in a document of 5 pages.
    wartosc = parametr == tParametrWydruku::OdStrony && wartosc == 0 ? granice.Do : granice.Ogranicz(wartosc);
    switch (parametr) {
    case tParametrWydruku::IlKolumn: ilKolumn_ = wartosc; break;
    case tParametrWydruku::IlRzedow: ilRzedow_ = wartosc; break;
    // Each end pushes the other so that the range does not turn round: from 2 to 4, a start of 6
    // gives 6 to 6 and an end of 1 gives 1 to 1. An end of 0 leaves the start alone.
    case tParametrWydruku::OdStrony:
        PrzejdzDoStrony(wartosc);
        doStrony_ = qMax(doStrony_, wartosc);
        break;
    case tParametrWydruku::DoStrony:
        doStrony_ = wartosc;
        if (wartosc != 0 && wartosc < odStrony_)
            PrzejdzDoStrony(wartosc);
        break;
    case tParametrWydruku::Skala: ustawienia_.Skala = wartosc; break;
    case tParametrWydruku::PrzesWDol: korekta_.Przesuniecie.setY(wartosc); break;
    case tParametrWydruku::PrzesWPrawo: korekta_.Przesuniecie.setX(wartosc); break;
    case tParametrWydruku::IlKopii: ustawienia_.IlKopii = wartosc; break;
    }
    emit AktualizujKontrolki();
    zegarPodgladu_.start();
}

void TWydrukFormul::PrzejdzDoStrony(int strona) {
    // Decided before odStrony_ changes, because the old correction must be saved under the old
    // number and the new one read under the new. When the pages share one correction, nothing is
    // saved or read.
    const bool innaKorekta = strona != odStrony_ && Opcja(pwKazdaStronaOsobno);
    if (innaKorekta)
        ZapiszKorekte();
    odStrony_ = strona;
    if (innaKorekta)
        WczytajKorekte();
}

void TWydrukFormul::WczytajKorekte() {
    korekta_ = pamiec_.WczytajKorekte(ustawienia_, odStrony_);
    // An orientation stored with the correction overrides the one from the settings; without it
    // the option stays as loaded.
    if (korekta_.Poziomo)
        ustawienia_.Parametry.setFlag(pwPoziomo, *korekta_.Poziomo);
    korekta_.Poziomo.reset(); // while the page is the current one, the option speaks for it
}

void TWydrukFormul::ZapiszKorekte() {
    tKorektaStrony korekta = korekta_;
    korekta.Poziomo = Opcja(pwPoziomo);
    pamiec_.ZapiszKorekte(ustawienia_, odStrony_, korekta);
}

void TWydrukFormul::UstawKorekteWielkosci(Real procentX, Real procentY) {
    korekta_.SkalaX = procentX;
    korekta_.SkalaY = procentY;
    Zmieniono();
}

void TWydrukFormul::UstawPrzesuniecieDrugiej(QPoint milimetry) {
    korekta_.PrzesuniecieDrugiej = milimetry;
    Zmieniono();
}

void TWydrukFormul::UstawMarginesy(tMarginesy marginesy) {
    ustawienia_.Marginesy = marginesy;
    Zmieniono();
}

void TWydrukFormul::UstawOpcjeSterownika(tOpcjeSterownika opcje) {
    ustawienia_.Sterownik = opcje;
    Zmieniono();
}

void TWydrukFormul::UstawKolorWydruku(int numer, const QColor& kolor) {
    // Colours are numbered from 1: number 3 changes index 2, and a number outside the list is
    // ignored.
    if (numer < 1 || numer > ustawienia_.Kolory.size())
        return;
    ustawienia_.Kolory[numer - 1] = kolor;
    Zmieniono();
}

QRect TWydrukFormul::DajMinMax(int strona) const {
    return strony_.Zawartosc(strona, Opcja(pwDwieStrony), korekta_).Zasieg;
}

void TWydrukFormul::PrzelaczDrukarke() const {
    // Printer() is shared, and another dialog may have switched it since, so both profile and
    // printer are set each time.
    const bool profilDomyslny = ustawienia_.Sterownik.testFlag(tOpcjaSterownika::ProfilDomyslny);
    Printer().UstawProfil(profilDomyslny ? QString() : PlikDrukarek());
    Printer().SetPrinterIndex(drukarka_);
}

void TWydrukFormul::UstawDrukarke(int indeks) {
    // Choosing the current printer again must not reload, as that would drop changes not yet
    // saved.
    if (indeks == drukarka_ || indeks < 0 || indeks >= Printer().Printers().size())
        return;
    drukarka_ = indeks;
    WczytajUstawieniaDrukarki();
}

void TWydrukFormul::PokazUstawieniaSterownika(QWidget* wlasciciel) {
    if (!DrukarkaWolna())
        return;
    PrzelaczDrukarke();
    Printer().SetCopies(ustawienia_.IlKopii);
    Printer().SetPoziomo(Opcja(pwPoziomo));
    if (!Printer().PokazUstawieniaSterownika(wlasciciel))
        return;
    // The printer comes first: a different one reloads all settings, which would otherwise
    // overwrite the copies and orientation just chosen.
    UstawDrukarke(Printer().PrinterIndex());
    UstawParametr(tParametrWydruku::IlKopii, Printer().Copies());
    UstawOpcje(pwPoziomo, Printer().Poziomo());
}

void TWydrukFormul::WczytajUstawienia() {
    const KursorNaCzas klepsydra;
    const int zapamietana = Printer().IndexOf(pamiec_.WybranaDrukarka());
    drukarka_ = zapamietana >= 0 ? zapamietana : Printer().PrinterIndex();
    WczytajUstawieniaDrukarki();
}

void TWydrukFormul::WczytajUstawieniaDrukarki() {
    const KursorNaCzas klepsydra;
    const bool bylyDwie = Opcja(pwDwieStrony);
    pamiec_.Drukarka = Printer().Printers()[drukarka_];
    ustawienia_ = pamiec_.Wczytaj(KoloryFormularza());
    if (Opcja(pwDwieStrony) != bylyDwie) {
        // Assigned directly, because pamiec_ already names the new printer and PrzejdzDoStrony
        // could store the old printer's correction under it.
        odStrony_ = 1;
        doStrony_ = LiczbaStron();
    }
    WczytajKorekte();
    PrzelaczDrukarke();
    Zmieniono();
}

void TWydrukFormul::ZapiszUstawienia() {
    std::optional<TIniFile> jedenZapis;
    if (!pamiec_.Plik.isEmpty())
        jedenZapis.emplace(pamiec_.Plik);
    // Comparing first spares a write when the choice of printer is unchanged.
    if (pamiec_.WybranaDrukarka() != pamiec_.Drukarka.Device)
        pamiec_.ZapiszWybranaDrukarke();
    pamiec_.Zapisz(ustawienia_, KoloryFormularza());
    ZapiszKorekte();
}
