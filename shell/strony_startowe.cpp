/*
 * Decides what a start of the program shows besides its main window: a letter, the author's page
 * and the banner text. What must last between starts, the letters already shown and the count of
 * starts, lies in one section of the profile. Both ZnajdzStronyStartowe and OdnotujStart write
 * there, so calling either a second time can change its answer.
 */
#include "shell/strony_startowe.h"

#include "arvlib/core/blokady.h"
#include "formdoc/program/katalogi.h"
#include "formdoc/program/pliki.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/profile.h"

namespace {

constexpr char sekcjaProfilu[] = "Formularze";
constexpr char kluczLicznika[] = "iVexa2000";
constexpr int startyZeStronaAutora = 4;
/// A line or two under the program's name.
constexpr qint64 najdluzszyBaner = 4096;

// The letter's file name is the key, so a letter under another name counts as new.
bool PierwszyRaz(const QString& list) {
    if (platform::ReadProfile(sekcjaProfilu, list).toInt() != 0)
        return false;
    platform::WriteProfile(sekcjaProfilu, list, "1");
    return true;
}

} // namespace

tStronyStartowe ZnajdzStronyStartowe() {
    tStronyStartowe strony;
    for (const QFileInfo& plik : ListaPlikow(KatalogHtml(), "*.ht?")) {
        const QString nazwa = plik.fileName().toUpper();
        strony.JestStronaAutora |= nazwa == "ODA_VEXA.HTM";
        // With several letters the last one listed wins.
        if (nazwa.startsWith("LIST"))
            strony.List = nazwa;
    }
    // The test for an empty name comes first, so no entry is written without a letter.
    strony.NowyList = !strony.List.isEmpty() && PierwszyRaz(strony.List);
    return strony;
}

bool OdnotujStart() {
    const qint16 poprzednie = platform::ReadProfile(sekcjaProfilu, kluczLicznika).toShort();
    platform::WriteProfile(sekcjaProfilu, kluczLicznika, QString::number(poprzednie + 1));
    // Counts 0 to 3 pass, which makes four starts.
    return poprzednie < startyZeStronaAutora;
}

QString TekstBanera() {
    const QString plik = PlikWKataloguProgramu("edycja.txt");
    const platform::FileContents tresc = platform::ReadFile(plik, najdluzszyBaner);
    if (platform::IsNotAFile(tresc.Error) || platform::IsTooLarge(tresc.Error))
        platform::ShowError(OpisBleduOdczytu(plik, tresc.Error));
    return platform::FromCp1250(tresc.Bytes).remove('\r').trimmed();
}
