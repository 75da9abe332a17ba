#include "formdoc/dokument/formularz.h"

#include "arvlib/core/ini_file.h"
#include "arvlib/core/liczby.h"
#include "contract/modul_programu.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/stawki/tabele_stawek.h"
#include "platform/library.h"

void TFormularz::Inicjuj(const QString& nazwa, int numer, bool cichy) {
    TCustomFormul::Inicjuj(nazwa, numer, cichy);
    PrzeladujTabele();
}

void TFormularz::PoOdczycie() {
    ZbadajModulTransferu();
    WczytajNotatkiWspolne();
}

void TFormularz::ZbadajModulTransferu() {
    // A saved document may name any path, but only the program directory is trusted with code.
    const QString sciezka = PlikWKataloguProgramu(QString(ModulTransferu).replace('\\', '/').section('/', -1));
    if (sciezka.isEmpty())
        return;
    const platform::Library biblioteka(sciezka);
    if (auto* transParam = biblioteka.Find<tTransParam>("TransParam")) {
        ZamknijBezPytania = transParam(tKodTransParam::ZamknijBezPytania, 0, 0) == 1;
        ZapisTransferu = transParam(tKodTransParam::ZapisTransferu, 0, 0) == 1;
    }
}

void TFormularz::PrzeladujTabele() {
    przeladujSkale_ = UzywaSkaliPodatkowej();
    przeladujStawki_ = UzywaStawekZUS();
}

void TFormularz::PrzedObliczeniem() {
    if (std::exchange(przeladujSkale_, false))
        WczytajStrukPodDoch();
    if (std::exchange(przeladujStawki_, false))
        WczytajStawkiZUS();
}

void TFormularz::WczytajStrukPodDoch() {
    UstawSkalePodatkowa(TIniFile(PlikIniProgramu()).ReadSectionValues(sekcjaSkali));
}

void TFormularz::WczytajStawkiZUS() {
    UstawStawkiZUS(TIniFile(PlikIniProgramu()).ReadSectionValues(sekcjaStawek));
}

void TFormularz::UstawNrPodatnika(int numer) {
    if (std::exchange(nrPodatnika_, numer) != numer)
        PrzeladujTabele();
}

void TFormularz::UstawNrKontr(int numer) {
    if (std::exchange(nrKontr_, numer) != numer)
        PrzeladujTabele();
}

void TFormularz::DodajNrPracownika(int numer) {
    pracownicy_ << numer;
    PrzeladujTabele();
}

QString TFormularz::SpisPracownikow() const {
    QStringList numery;
    for (const int numer : pracownicy_)
        numery << QString::number(numer);
    return numery.join(',');
}

void TFormularz::UstawSpisPracownikow(const QString& spis) {
    UsunPracownikow();
    for (const QString& numer : spis.split(',', Qt::SkipEmptyParts))
        DodajNrPracownika(TekstNaLiczbe(numer));
}
