/*
 * Opens a folder's base of documents, numbers new documents in it, and names or erases the
 * sections that one document takes up. Opening also merges an older base that has an underscore
 * after its name, and removes that file only when the merge succeeded. All section names derive
 * from one main name, so writing, reading and erasing agree as long as they go through
 * tSekcjeDokumentu.
 */
#include "formdoc/zapis/baza_formularzy.h"

#include "arvlib/core/string_list_ex.h"
#include "platform/message_box.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr int dlugoscNazwyBazy = 8;
constexpr char sekcjaParametrow[] = "param";
constexpr char kluczNajwyzszego[] = "maxId";

// Sheet 0 gets no prefix, so its values lie in the main section beside the document's other keys;
// sheet 2 of "X" lies in "s2X".
QString PrzedrostekStronicy(int stronica) {
    return stronica == 0 ? QString() : 's' + QString::number(stronica);
}

/// What the newer base holds stays as it is, each of its documents whole: the older one adds the sections that it
/// lacks, and in the shared sections the keys. True when the older base was read and the new one is on the disk.
bool PrzejmijStarsza(const QString& starsza, TIniFile& baza) {
    const TIniFile stara(starsza);
    const QStringList sekcje = baza.ReadSections();
    for (const QString& sekcja : stara.ReadSections()) {
        QStringList linie = stara.ReadSectionValues(sekcja);
        if (sekcje.contains(sekcja, Qt::CaseInsensitive)) {
            // Only the index and the parameters are merged key by key; mixing the keys of two
            // saves of one document would give a document that nobody saved.
            if (sekcja.compare(sekcjaSpisuBazy, Qt::CaseInsensitive) != 0 &&
                sekcja.compare(sekcjaParametrow, Qt::CaseInsensitive) != 0)
                continue;
            const QStringList klucze = baza.ReadSection(sekcja);
            // The newer maxId wins even when the older one is higher; NowyNumerWBazie makes up for
            // that by looking through the merged index.
            linie.removeIf(
                [&](const QString& linia) { return klucze.contains(NazwaLinii(linia), Qt::CaseInsensitive); });
        }
        baza.WriteSectionValues(sekcja, linie);
    }
    return !stara.BladOdczytu() && baza.UpdateFile();
}

} // namespace

std::unique_ptr<tBaza> OtworzBazeWKatalogu(const QString& katalog, const QString& nazwa) {
    auto baza = std::make_unique<tBaza>(katalog, nazwa, rozszerzenieBazy);
    if (nazwa.size() >= dlugoscNazwyBazy || baza->Nieczytelny())
        return baza;
    const QString starsza = platform::FindPath(QDir(katalog).filePath(nazwa + "_." + rozszerzenieBazy));
    if (QFileInfo::exists(starsza) && PrzejmijStarsza(starsza, *baza))
        UsunZbior(starsza);
    return baza;
}

std::unique_ptr<tBaza> OtworzBazeModulu(const QString& katalog, const QString& plikModulu) {
    return OtworzBazeWKatalogu(katalog, QFileInfo(plikModulu).completeBaseName());
}

int NowyNumerWBazie(tBaza& baza) {
    int najwyzszy = baza.ReadInteger(sekcjaParametrow, kluczNajwyzszego);
    // The stored maximum may lag behind the index, so the listed sections count too: maxId 4 and a
    // section ending in "_7" give 8. Saving the base is left to the caller.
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
    // Finds "X", "s2X", "wzory_X" and "s12wzory_X", whatever the present number of sheets. The
    // escape keeps signs in the name from acting as a pattern, and the anchors keep out longer
    // names, which is why the remaining sections are listed one by one.
    const QRegularExpression sekcjaStronicy(R"(^(s\d+)?(wzory_)?)" + QRegularExpression::escape(Glowna) + '$',
                                            QRegularExpression::CaseInsensitiveOption);
    for (const QString& sekcja :
         baza.ReadSections().filter(sekcjaStronicy) + QStringList{Blokady(), Nadpisane(), Skala(), Notatki()})
        baza.EraseSection(sekcja);
}

QString TekstBleduBazy(const QString& opis) {
    return "Wystąpił błąd w zapisie formularza !\n" + opis;
}
