/*
 * Merges an update file into the program's INI file in two passes: values shipped earlier are
 * exchanged first, then sections are taken in by their modes. Changes are made in the TIniFile
 * object, and the update file is deleted only after UpdateFile succeeds, so a failed write leaves
 * it for another call.
 */
#include "formdoc/program/plik_aktualizacji.h"

#include "arvlib/core/ini_file.h"
#include "arvlib/core/string_list_ex.h"
#include "arvlib/core/teksty.h"

#include <QFileInfo>

namespace {

constexpr char sekcjaTrybow[] = "sekcje";
constexpr char przedrostekDawnych[] = "dawne_";

// These numbers are what update files contain, so they must keep their values.
enum class tTrybScalania { DodajBrakujace = 0, Nadpisz = 1, Zastap = 2, DawneWartosci = 3 };

tTrybScalania Tryb(const TIniFile& aktualizacja, const QString& sekcja) {
    // A number outside 0 to 3 matches no case in ScalSekcje, and the section is then left out.
    return static_cast<tTrybScalania>(aktualizacja.ReadInteger(sekcjaTrybow, sekcja, 0));
}

void DodajBrakujace(TIniFile& ini, const QString& sekcja, const QStringList& linie) {
    for (const QString& linia : linie) {
        // Read only for its effect on BrakKlucza, which is asked right after.
        ini.ReadString(sekcja, NazwaLinii(linia));
        if (ini.BrakKlucza())
            ini.WriteString(sekcja, NazwaLinii(linia), WartoscLinii(linia));
    }
}

void ScalSekcje(const TIniFile& aktualizacja, const QString& sekcja, TIniFile& ini) {
    const QStringList linie = aktualizacja.ReadSectionValues(sekcja);
    switch (Tryb(aktualizacja, sekcja)) {
    case tTrybScalania::DodajBrakujace: DodajBrakujace(ini, sekcja, linie); break;
    case tTrybScalania::Zastap: ini.EraseSection(sekcja); [[fallthrough]];
    case tTrybScalania::Nadpisz: ini.WriteSectionValues(sekcja, linie); break;
    case tTrybScalania::DawneWartosci: break;
    }
}

/// Keys that the person never changed still hold what an earlier release shipped; the person never chose that.
void ZastapDawne(const TIniFile& aktualizacja, const QString& dawne, TIniFile& ini,
                 QList<tZastapionaWartosc>& zastapione) {
    const QString sekcja = dawne.mid(QString(przedrostekDawnych).size());
    for (const QString& linia : aktualizacja.ReadSectionValues(dawne)) {
        const QString klucz = NazwaLinii(linia);
        const QString obecna = ini.ReadString(sekcja, klucz);
        // If 1 was shipped before and 2 is shipped now, a stored 1 becomes 2, while a stored 5 or
        // a missing key is left alone.
        if (ini.BrakKlucza() || obecna != WartoscLinii(linia))
            continue;
        const QString nowa = aktualizacja.ReadString(sekcja, klucz);
        // Without a new value that differs there is nothing to replace or report.
        if (nowa.isEmpty() || nowa == obecna)
            continue;
        ini.WriteString(sekcja, klucz, nowa);
        zastapione.append({sekcja, klucz, obecna, nowa});
    }
}

/// Answers whether the file had any section.
bool ScalWszystkieSekcje(const QString& sciezka, TIniFile& ini, QList<tZastapionaWartosc>& zastapione) {
    const TIniFile aktualizacja(sciezka);
    const QStringList sekcje = aktualizacja.ReadSections();
    // Has to come before the sections are merged: overwriting them first would remove the old
    // values that this pass compares, and no replacement would be reported.
    for (const QString& sekcja : sekcje) {
        if (Tryb(aktualizacja, sekcja) == tTrybScalania::DawneWartosci &&
            sekcja.startsWith(przedrostekDawnych, Qt::CaseInsensitive))
            ZastapDawne(aktualizacja, sekcja, ini, zastapione);
    }
    for (const QString& sekcja : sekcje) {
        if (!TaSamaNazwa(sekcja, sekcjaTrybow))
            ScalSekcje(aktualizacja, sekcja, ini);
    }
    return !sekcje.isEmpty();
}

} // namespace

QList<tZastapionaWartosc> ScalPlikAktualizacji(const QString& sciezka, TIniFile& iniProgramu) {
    QList<tZastapionaWartosc> zastapione;
    if (!QFileInfo::exists(sciezka) || iniProgramu.Nieczytelny())
        return zastapione;
    // A file without sections is neither merged nor deleted.
    if (ScalWszystkieSekcje(sciezka, iniProgramu, zastapione) && iniProgramu.UpdateFile())
        UsunZbior(sciezka);
    return zastapione;
}
