/*
 * Loads a form's module and keeps the display settings of that form. Wczytaj builds them in
 * layers: fixed defaults, then the module's answers, then the ini file, so the module has to be
 * loaded first. Colours are held twice, as the module's own and as the current ones, and Zapisz
 * stores just the differences. The setters change this object; PrzekazCzcionki and PrzekazKolory
 * hand fonts and colours on to the module.
 */
#include "formdoc/modul/param_formul.h"

#include "arvlib/core/ini_file.h"
#include "arvlib/core/string_list_ex.h"
#include "formdoc/dane/dane_formul.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/program/proba_modulow.h"

#include <QFileInfo>

namespace {

// The first three get the form's name appended, so forms can share a section. kluczLupy is used
// bare, so its value is common to the section.
constexpr char kluczParametrow[] = "param_";
constexpr char kluczCzcionkiFormul[] = "czcionkaFormul_";
constexpr char kluczCzcionkiPol[] = "czcionkaPol_";
constexpr char kluczLupy[] = "czasLupy";

constexpr TParametryFormul parametryDomyslne = pwPochylaCzcionkaDanych | pwZeraKwotWidoczne | pwWyswOblWPomCzesciach;

/// "1..3" stands for 1, 2 and 3; any other item for itself.
QStringList KluczePozycji(const QString& pozycja) {
    bool jestOd = false;
    bool jestDo = false;
    const int od = pozycja.section("..", 0, 0).toUShort(&jestOd);
    const int doPola = pozycja.section("..", 1).toUShort(&jestDo);
    // A plain "5" ends here too, because the part after ".." is empty. Keys are in lower case, so
    // look them up that way.
    if (!jestOd || !jestDo)
        return {pozycja.toLower()};
    QStringList klucze;
    // The counter is an int, so a range up to 65535 still ends. A reversed range such as "3..1"
    // gives no keys.
    for (int pole = od; pole <= doPola; ++pole)
        klucze << QString::number(pole);
    return klucze;
}

/// From lines such as "1..3,7=topic". The first line that names a key holds.
QHash<QString, QString> RozwinMapePomocy(const QStringList& linie) {
    QHash<QString, QString> mapa;
    for (const QString& linia : linie) {
        for (const QString& pozycja : NazwaLinii(linia).split(',')) {
            // value() returns what the map already has and falls back to this line's text, so
            // insert writes an earlier entry back unchanged. After "1..3=a", the line "2=b" leaves
            // 2 with "a".
            for (const QString& klucz : KluczePozycji(pozycja))
                mapa.insert(klucz, mapa.value(klucz, WartoscLinii(linia)));
        }
    }
    return mapa;
}

} // namespace

int LiczbaKoloru(const QColor& kolor) {
    // Red is the lowest byte: (255, 128, 0) is 255 + 128 * 256 = 33023, which KolorZLiczby turns
    // back. Alpha is lost.
    return static_cast<int>(ZeSlow(ZBajtow(kolor.red(), kolor.green()), kolor.blue()));
}

QColor KolorZLiczby(int liczba) {
    return {Bajt(liczba, 0), Bajt(liczba, 1), Bajt(liczba, 2)};
}

platform::LoadError TParamFormul::LadujModul(const QString& nazwaZbioru) {
    NazwaZbioruDLL = nazwaZbioru;
    // The pointers in modul_ lead into the library that is replaced below, so they go first. After
    // a failed load modul_ stays empty and can still be asked.
    modul_ = {};
    const QString sciezka = PlikWKataloguProgramu(nazwaZbioru);
    // Bytes that no probe has passed may take the program down inside the loader.
    if (!sciezka.isEmpty() && !MoznaZaladowacModul(sciezka)) {
        biblioteka_ = {};
        return platform::LoadError::BadFormat;
    }
    biblioteka_ = sciezka.isEmpty() ? platform::Library() : platform::Library(sciezka);
    if (!biblioteka_)
        return biblioteka_.Error();

    modul_ = TModulFormularza(biblioteka_.Find<tDajParamF>("DajParamF"), biblioteka_.Find<tMalujSF>("MalujSF"),
                              biblioteka_.Find<tDajMinMaxSF>("DajMinMaxSF"));
    // Only DajParamF is required; a module without the other two entries loads, but does not paint
    // or give extents.
    if (!modul_)
        return platform::LoadError::BadFormat;

    numerInterfejsu_ = modul_.NumerInterfejsu();
    dane_.NumerInterfejsu = numerInterfejsu_;
    iloscStron_ = modul_.IloscStron();
    const int naStronice = modul_.StronNaStronice();
    // A module that gives no number has all its pages on one stronica. The result is at least 1,
    // because OblNrStronicy and OblNrStronyWStronicy divide by it.
    stronNaStronice_ = naStronice > 0 ? naStronice : std::max(iloscStron_, 1);
    dane_.UstawIloscStronic(iloscStron_ / stronNaStronice_);
    const QStringList mapa = modul_.MapaPomocy(dane_.DajBlokDanych());
    mapaPomocy_ = RozwinMapePomocy(mapa);
    return platform::LoadError::None;
}

platform::LoadError TParamFormul::Wczytaj() {
    // A failure is only remembered: the settings below are still filled, with no colours and with
    // the empty module's answers, and the error is returned at the end.
    const platform::LoadError blad = LadujModul(NazwaZbioruDLL);
    koloryModulu_.clear();
    for (int numer = 1; numer <= modul_.IloscKolorow(); ++numer)
        koloryModulu_ << modul_.KolorDomyslny(numer);
    // The current list starts as a full copy, because WczytajUstawienia replaces its entries in
    // place.
    koloryBiezace_ = koloryModulu_;

    parametry_ = parametryDomyslne;
    // setFlag also clears, so the module's answer decides whatever the defaults hold.
    parametry_.setFlag(pwNieIndSkalPod, modul_.DomyslnieSkalaOgolna());
    parametry_.setFlag(pwPustePolaPrzekreslone, modul_.PrzekreslaPustePola());
    if (!IniFileName.isEmpty())
        WczytajUstawienia();
    return blad;
}

void TParamFormul::WczytajUstawienia() {
    const TIniFile ini(IniFileName);
    // The value so far serves as the default, so a missing key changes nothing. The same goes for
    // the fonts and colours below.
    const int parametry = ini.ReadInteger(NazwaSekcji, kluczParametrow + NazwaFormularza, parametry_.toInt());
    parametry_ = TParametryFormul::fromInt(MlodszeSlowo(parametry));
    czcionkaFormul_ = ini.ReadString(NazwaSekcji, kluczCzcionkiFormul + NazwaFormularza, czcionkaFormul_);
    czcionkaPol_ = ini.ReadString(NazwaSekcji, kluczCzcionkiPol + NazwaFormularza, czcionkaPol_);
    CzasDlaLupy = ini.ReadInteger(NazwaSekcji, kluczLupy, CzasDlaLupy);
    for (int numer = 1; numer <= MaxKolorow(); ++numer) {
        QColor& kolor = koloryBiezace_[numer - 1];
        kolor = KolorZLiczby(ini.ReadInteger(NazwaSekcji, KluczKoloru(numer), LiczbaKoloru(kolor)));
    }
}

void TParamFormul::Zapisz() const {
    if (IniFileName.isEmpty())
        return;
    TIniFile ini(IniFileName);
    ini.WriteInteger(NazwaSekcji, kluczParametrow + NazwaFormularza, parametry_.toInt());
    ini.WriteString(NazwaSekcji, kluczCzcionkiFormul + NazwaFormularza, czcionkaFormul_);
    ini.WriteString(NazwaSekcji, kluczCzcionkiPol + NazwaFormularza, czcionkaPol_);
    ini.WriteInteger(NazwaSekcji, kluczLupy, CzasDlaLupy);
    for (int numer = 1; numer <= MaxKolorow(); ++numer) {
        const int kolor = LiczbaKoloru(DajKolor(numer, tListaKolorow::Biezace));
        // A colour equal to the module's has its key deleted, so the form goes on following the
        // module's default. Numbers are compared because that is the form in which a colour is
        // stored.
        if (kolor == LiczbaKoloru(DajKolor(numer, tListaKolorow::Modulu)))
            ini.DeleteKey(NazwaSekcji, KluczKoloru(numer));
        else
            ini.WriteInteger(NazwaSekcji, KluczKoloru(numer), kolor);
    }
}

QString TParamFormul::KluczKoloru(int numer) const {
    return 'k' + QString::number(numer) + '_' + NazwaFormularza;
}

int TParamFormul::OblNrStronicy(int strona) const {
    // Pages count from 1 and the result from 0. With 2 pages on each, page 3 gives 2 / 2 = 1, and
    // page 0 is treated as page 1.
    return std::max(strona - 1, 0) / stronNaStronice_;
}

int TParamFormul::OblNrStronyWStronicy(int strona) const {
    // Counts from 1: with 2 pages on each, page 4 gives 3 % 2 + 1 = 2.
    return std::max(strona - 1, 0) % stronNaStronice_ + 1;
}

void TParamFormul::SetParametry(TParametryFormul parametry) {
    parametry_ = parametry;
    // Emitted even when nothing differs, so a directly connected slot must not call the setter
    // again.
    emit Zmiana();
}

void TParamFormul::SetNazwaCzcionki(tCzcionkaFormularza ktora, const QString& nazwa) {
    (ktora == tCzcionkaFormularza::Tekstow ? czcionkaFormul_ : czcionkaPol_) = nazwa.left(dlugoscNazwyCzcionki);
    emit Zmiana();
}

void TParamFormul::PrzekazCzcionki() const {
    // An empty name is not sent, so the module keeps the font it was last given, perhaps for
    // another document.
    if (!czcionkaFormul_.isEmpty())
        modul_.UstawCzcionkeTekstow(czcionkaFormul_);
    if (!czcionkaPol_.isEmpty())
        modul_.UstawCzcionkePol(czcionkaPol_);
}

QColor TParamFormul::DajKolor(int numer, tListaKolorow lista) const {
    // A number outside the list, 0 included, gives black.
    return (lista == tListaKolorow::Modulu ? koloryModulu_ : koloryBiezace_).value(numer - 1, Qt::black);
}

void TParamFormul::UstawKolor(int numer, tListaKolorow lista, const QColor& kolor) {
    // Other numbers are ignored silently. Unlike the setters above, this emits no Zmiana.
    if (numer >= 1 && numer <= MaxKolorow())
        (lista == tListaKolorow::Modulu ? koloryModulu_ : koloryBiezace_)[numer - 1] = kolor;
}

bool TParamFormul::PrzekazKolory(const QList<QColor>& kolory) const {
    bool przyjete = false;
    // The operator |= does not short-circuit, so colours after the first accepted one are sent
    // too. The result is true when at least one was accepted.
    for (int numer = 1; numer <= MaxKolorow() && numer <= kolory.size(); ++numer)
        przyjete |= UstawKolorWModule(numer, kolory[numer - 1]);
    return przyjete;
}
