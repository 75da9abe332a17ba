/*
 * Keeps social-insurance rates as dated INI entries and finds the one in force for a month. Stawka
 * lays the taxpayer's own entries over the general ones and takes the latest that is not too late;
 * UstawStawke uses the same search to decide whether an entry is needed. Changes collect in
 * Zmienione until Zapisz writes them, the general table first.
 */
#include "formdoc/stawki/tabele_stawek.h"

#include "arvlib/core/ini_file.h"
#include "arvlib/core/liczby.h"
#include "formdoc/program/katalogi.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr char sekcjaWyboru[] = "typStawekZUS";
constexpr int miejscaStawki = 2;

/// "StEmer_2000_05"
QString Klucz(const QString& nazwa, tMiesiacRoku okres) {
    // The month is padded to two digits because keys are compared as text: "2000_5" would sort
    // after "2000_12", but "2000_05" sorts before it.
    return QString("%1_%2_%3").arg(nazwa).arg(okres.Rok).arg(okres.Miesiac, 2, 10, QChar('0'));
}

} // namespace

TTabeleStawek::TTabeleStawek(int podatnik, int pracownik) {
    ogolna_.Wczytaj(PlikIniProgramu(), sekcjaStawek);
    if (podatnik == 0)
        return;
    // For employee 7 the section becomes "StawkiZUS_7" and the key of the choice "nrStawek_7".
    const QString przyrostek = pracownik == 0 ? QString() : '_' + QString::number(pracownik);
    indywidualna_.Wczytaj(PlikDanychStalych(podatnik), sekcjaStawek + przyrostek);
    kluczWyboru_ = "nrStawek" + przyrostek;
    wybrana_ = TIniFile(indywidualna_.Plik).ReadInteger(sekcjaWyboru, kluczWyboru_);
}

tRodzajTabeli TTabeleStawek::Obowiazujaca(tMiesiacRoku okres) const {
    // A saved choice decides by itself. While it is 0, the taxpayer's own table applies only if it
    // has a filled "StEmer" entry for exactly this month.
    const bool wlasna = wybrana_ != 0 ? wybrana_ == static_cast<int>(tRodzajTabeli::Indywidualna)
                                      : !indywidualna_.Wpisy.value(Klucz("StEmer", okres).toUpper()).isEmpty();
    return wlasna ? tRodzajTabeli::Indywidualna : tRodzajTabeli::Ogolna;
}

Real TTabeleStawek::Stawka(tRodzajTabeli rodzaj, const QString& nazwa, tMiesiacRoku okres) const {
    QMap<QString, QString> wpisy = ogolna_.Wpisy;
    // For the same month the taxpayer's entry replaces the general one, but a later general entry
    // still takes over from an earlier one of the taxpayer.
    if (rodzaj == tRodzajTabeli::Indywidualna)
        wpisy.insert(indywidualna_.Wpisy);

    const QString pierwszy = nazwa.toUpper() + '_';
    const QString ostatni = Klucz(nazwa, okres).toUpper();
    Real stawka = 0;
    // With entries for 2000_05 and 2000_09, asking for 2000_07 stops after the first and answers
    // its rate. An empty entry leaves the earlier rate in force.
    for (auto wpis = std::as_const(wpisy).lowerBound(pierwszy); wpis != wpisy.cend() && wpis.key() <= ostatni; ++wpis) {
        if (!wpis->isEmpty())
            stawka = TekstNaReal(*wpis);
    }
    return stawka;
}

void TTabeleStawek::UstawStawke(tRodzajTabeli rodzaj, const QString& nazwa, tMiesiacRoku okres, Real procent) {
    const QString tekst = RealNaTekst(procent, miejscaStawki);
    const auto obowiazuje = [&] { return RealNaTekst(Stawka(rodzaj, nazwa, okres), miejscaStawki) == tekst; };
    if (obowiazuje())
        return;

    tTabela& tabela = rodzaj == tRodzajTabeli::Indywidualna ? indywidualna_ : ogolna_;
    const QString klucz = Klucz(nazwa, okres);
    tabela.Zmienione << klucz;
    // The month's own entry goes first, so that the test below sees what would hold without it. If
    // April has 9.76 and May is changed from 10 to 9.76, May ends up with no entry, and Zapisz
    // deletes its key.
    tabela.Wpisy.remove(klucz.toUpper());
    if (!obowiazuje())
        tabela.Wpisy[klucz.toUpper()] = tekst;
}

bool TTabeleStawek::Zapisz(tRodzajTabeli obowiazujaca) {
    if (!ogolna_.Zapisz())
        return false;
    if (kluczWyboru_.isEmpty())
        return true;

    Wybierz(obowiazujaca);
    // The taxpayer has no folder until something is saved.
    QDir().mkpath(QFileInfo(indywidualna_.Plik).path());
    TIniFile daneStale(indywidualna_.Plik);
    daneStale.WriteInteger(sekcjaWyboru, kluczWyboru_, wybrana_);
    return indywidualna_.Zapisz();
}

void TTabeleStawek::tTabela::Wczytaj(const QString& plik, const QString& sekcja) {
    Plik = plik;
    Sekcja = sekcja;
    const TIniFile ini(plik);
    for (const QString& klucz : ini.ReadSection(sekcja))
        Wpisy[klucz.toUpper()] = ini.ReadString(sekcja, klucz);
}

bool TTabeleStawek::tTabela::Zapisz() {
    TIniFile ini(Plik);
    for (const QString& klucz : std::as_const(Zmienione)) {
        if (const QString wartosc = Wpisy.value(klucz.toUpper()); wartosc.isEmpty())
            ini.DeleteKey(Sekcja, klucz);
        else
            ini.WriteString(Sekcja, klucz, wartosc);
    }
    // After a failure the changed keys stay noted, so the next Zapisz writes them again.
    if (!ini.UpdateFile())
        return false;
    Zmienione.clear();
    return true;
}
