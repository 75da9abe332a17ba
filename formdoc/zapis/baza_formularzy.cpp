#include "formdoc/zapis/baza_formularzy.h"

#include "platform/message_box.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr int dlugoscNazwyBazy = 8;
constexpr char sekcjaParametrow[] = "param";
constexpr char kluczNajwyzszego[] = "maxId";

QString PrzedrostekStronicy(int stronica) {
    return stronica == 0 ? QString() : 's' + QString::number(stronica);
}

} // namespace

std::unique_ptr<tBaza> OtworzBazeWKatalogu(const QString& katalog, const QString& nazwa) {
    auto baza = std::make_unique<tBaza>(katalog, nazwa, rozszerzenieBazy);
    if (nazwa.size() >= dlugoscNazwyBazy || baza->Nieczytelny())
        return baza;
    const QString starsza = platform::FindPath(QDir(katalog).filePath(nazwa + "_." + rozszerzenieBazy));
    if (QFileInfo::exists(starsza) && KopiujSekcjeIni(starsza, baza->FileName(), KopiowanieSekcji::ZachowajInneKlucze))
        UsunZbior(starsza);
    return baza;
}

std::unique_ptr<tBaza> OtworzBazeModulu(const QString& katalog, const QString& plikModulu) {
    return OtworzBazeWKatalogu(katalog, QFileInfo(plikModulu).completeBaseName());
}

int NowyNumerWBazie(tBaza& baza) {
    int najwyzszy = baza.ReadInteger(sekcjaParametrow, kluczNajwyzszego);
    for (const QString& sekcja : baza.ReadSection(sekcjaSpisuBazy))
        najwyzszy = std::max(najwyzszy, NumerZSekcji(sekcja));
    baza.WriteInteger(sekcjaParametrow, kluczNajwyzszego, najwyzszy + 1);
    return najwyzszy + 1;
}

int NumerZSekcji(const QString& sekcja) {
    return sekcja.section('_', -1).toInt();
}

QString tSekcjeDokumentu::Wartosci(int stronica) const {
    return PrzedrostekStronicy(stronica) + Glowna;
}

QString tSekcjeDokumentu::Wzory(int stronica) const {
    return PrzedrostekStronicy(stronica) + "wzory_" + Glowna;
}

void tSekcjeDokumentu::UsunZ(tBaza& baza) const {
    const QRegularExpression sekcjaStronicy(R"(^(s\d+)?(wzory_)?)" + QRegularExpression::escape(Glowna) + '$',
                                            QRegularExpression::CaseInsensitiveOption);
    for (const QString& sekcja :
         baza.ReadSections().filter(sekcjaStronicy) + QStringList{Blokady(), Nadpisane(), Skala(), Notatki()})
        baza.EraseSection(sekcja);
}

void KomunikatBleduBazy(const QString& opis) {
    platform::ShowError("Wystąpił błąd w zapisie formularza !\n" + opis, "UWAGA !");
}
