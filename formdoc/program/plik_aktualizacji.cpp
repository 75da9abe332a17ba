#include "formdoc/program/plik_aktualizacji.h"

#include "arvlib/core/ini_file.h"
#include "arvlib/core/string_list_ex.h"
#include "arvlib/core/teksty.h"

#include <QFileInfo>

namespace {

constexpr char sekcjaTrybow[] = "sekcje";

enum class tTrybScalania { DodajBrakujace = 0, Nadpisz = 1, Zastap = 2 };

void DodajBrakujace(TIniFile& ini, const QString& sekcja, const QStringList& linie) {
    for (const QString& linia : linie) {
        ini.ReadString(sekcja, NazwaLinii(linia));
        if (ini.BrakKlucza())
            ini.WriteString(sekcja, NazwaLinii(linia), WartoscLinii(linia));
    }
}

void ScalSekcje(const TIniFile& aktualizacja, const QString& sekcja, TIniFile& ini) {
    const QStringList linie = aktualizacja.ReadSectionValues(sekcja);
    switch (static_cast<tTrybScalania>(aktualizacja.ReadInteger(sekcjaTrybow, sekcja, 0))) {
    case tTrybScalania::DodajBrakujace: DodajBrakujace(ini, sekcja, linie); break;
    case tTrybScalania::Zastap: ini.EraseSection(sekcja); [[fallthrough]];
    case tTrybScalania::Nadpisz: ini.WriteSectionValues(sekcja, linie); break;
    }
}

/// Answers whether the file had any section.
bool ScalWszystkieSekcje(const QString& sciezka, TIniFile& ini) {
    const TIniFile aktualizacja(sciezka);
    const QStringList sekcje = aktualizacja.ReadSections();
    for (const QString& sekcja : sekcje) {
        if (!TaSamaNazwa(sekcja, sekcjaTrybow))
            ScalSekcje(aktualizacja, sekcja, ini);
    }
    return !sekcje.isEmpty();
}

} // namespace

void ScalPlikAktualizacji(const QString& sciezka, TIniFile& iniProgramu) {
    if (!QFileInfo::exists(sciezka) || iniProgramu.Nieczytelny())
        return;
    if (ScalWszystkieSekcje(sciezka, iniProgramu) && iniProgramu.UpdateFile())
        UsunZbior(sciezka);
}
