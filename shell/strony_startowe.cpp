#include "shell/strony_startowe.h"

#include "formdoc/program/katalogi.h"
#include "formdoc/program/pliki.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/profile.h"

namespace {

constexpr char sekcjaProfilu[] = "Formularze";
constexpr char kluczLicznika[] = "iVexa2000";
constexpr int startyZeStronaAutora = 4;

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
        if (nazwa.startsWith("LIST"))
            strony.List = nazwa;
    }
    strony.NowyList = !strony.List.isEmpty() && PierwszyRaz(strony.List);
    return strony;
}

bool OdnotujStart() {
    const qint16 poprzednie = platform::ReadProfile(sekcjaProfilu, kluczLicznika).toShort();
    platform::WriteProfile(sekcjaProfilu, kluczLicznika, QString::number(poprzednie + 1));
    return poprzednie < startyZeStronaAutora;
}

QString TekstBanera() {
    return platform::FromCp1250(platform::ReadFile(PlikWKataloguProgramu("edycja.txt")).Bytes).remove('\r').trimmed();
}
