/*
 * Builds the program's paths from one stored folder, so UstawKatalogProgramu has to run before any
 * path is asked for. Parts are joined as plain text, which works only because each folder already
 * ends in a slash.
 */
#include "formdoc/program/katalogi.h"

#include "formdoc/program/pliki.h"
#include "platform/paths.h"

#include <QDir>

namespace {

QString katalogProgramu;

// 0 gives 2000, 90 gives 2090 and 91 gives 1991; 100 and above are taken as full years.
int PelnyRok(int rok) {
    constexpr int ostatniRokDwucyfrowy = 99;
    constexpr int ostatniRokNowegoWieku = 90;
    if (rok > ostatniRokDwucyfrowy)
        return rok;
    return rok + (rok <= ostatniRokNowegoWieku ? 2000 : 1900);
}

QString ZUkosnikiem(const QString& katalog) {
    // An empty name stays empty, as a slash alone would mean the root folder.
    return katalog.isEmpty() || katalog.endsWith('/') ? katalog : katalog + '/';
}

} // namespace

void UstawKatalogProgramu(const QString& katalog) {
    // Made absolute now, so a later change of the working directory does not move the paths.
    katalogProgramu = ZUkosnikiem(QDir(katalog).absolutePath());
}

QString KatalogProgramu() {
    return katalogProgramu;
}

QString KatalogDanych() {
    return KatalogProgramu();
}

QString KatalogDanychWspolnych() {
    return platform::FindPath(KatalogDanych() + "danewsp.obs/");
}

QString KatalogHtml() {
    return platform::FindPath(KatalogDanych() + "html/");
}

QString KatalogPodatnika(int podatnik) {
    return platform::FindPath(KatalogDanych() + (podatnik == podatnikPrzykladowy ? "przyklad/" : "DANE0001.OBS/"));
}

QString KatalogRoku(int podatnik, int rok, bool utworz) {
    QString katalog = KatalogPodatnika(podatnik);
    // The answer is dropped: the caller gets the path even when the folder does not exist.
    DolaczKatalogRoku(rok, utworz, katalog);
    return katalog;
}

bool DolaczKatalogRoku(int rok, bool utworz, QString& katalog) {
    katalog = platform::FindPath(ZUkosnikiem(katalog) + "rok" + QString::number(PelnyRok(rok)) + '/');
    // An existing folder is enough; creation is tried only when it is missing and utworz is set.
    return KatalogIstnieje(katalog) || (utworz && UtworzKatalogi(katalog));
}

QString PlikDanychStalych(int podatnik) {
    return platform::FindPath(KatalogPodatnika(podatnik) + "danest.dta");
}

QString PlikDrukarek() {
    return PlikWKataloguProgramu("drukarki.ini");
}

QString PlikIniProgramu() {
    return PlikWKataloguProgramu("vexa2000.ini");
}

QString NazwaPlikuZestawow() {
    return "ZestForm.dta";
}

QString PlikWKataloguProgramu(const QString& nazwa) {
    return platform::IsBareFileName(nazwa) ? platform::FindPath(KatalogProgramu() + nazwa) : QString();
}
