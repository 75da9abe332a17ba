/*
 * Reads and writes one printer's profile in an INI file, in a section named after the printer.
 * Reading judges each value by itself, so one that cannot be used leaves its own setting at the
 * default of tProfilDrukarki and the others still count. Writing uses the same keys and skips the
 * settings that have no value.
 */
#include "formwin/print/profil_drukarki.h"

#include "arvlib/core/ini_file.h"

#include <algorithm>

namespace {

// The paper's size is in points, its margins in millimetres.
constexpr char kluczSzerokosci[] = "papier_szerokosc";
constexpr char kluczWysokosci[] = "papier_wysokosc";
constexpr char kluczMarginesow[] = "papier_marginesy";
constexpr char kluczDwustronnie[] = "dwustronnie";
constexpr char kluczKoloru[] = "kolor";

QString NazwaPliku(const QString& plik) {
    return plik.isEmpty() ? profilOsoby : plik;
}

// Wants exactly four numbers with single spaces between them; other text, an empty one included,
// means no margins. A negative or unreadable number becomes 0, so "10 -2 x 5" gives 10, 0, 0, 5.
std::optional<QMarginsF> MarginesyZTekstu(const QString& tekst) {
    const QStringList liczby = tekst.split(' ');
    constexpr int bokow = 4;
    if (liczby.size() != bokow)
        return {};
    const auto margines = [&liczby](int numer) { return std::max(0.0, liczby[numer].toDouble()); };
    return QMarginsF(margines(0), margines(1), margines(2), margines(3));
}

// Accepts 0 to ostatnia. With Color (1) as the last, 2 gives nothing, and neither does the -1 that
// stands for a missing key.
template <class T>
std::optional<T> WartoscDo(int liczba, T ostatnia) {
    return liczba >= 0 && liczba <= ostatnia ? std::optional(static_cast<T>(liczba)) : std::nullopt;
}

} // namespace

tProfilDrukarki WczytajProfilDrukarki(const QString& plik, const QString& drukarka) {
    const TIniFile ini(NazwaPliku(plik));
    tProfilDrukarki profil;
    const QSize papier(ini.ReadInteger(drukarka, kluczSzerokosci), ini.ReadInteger(drukarka, kluczWysokosci));
    if (!papier.isEmpty())
        profil.Papier = QPageSize(papier);
    profil.Marginesy = MarginesyZTekstu(ini.ReadString(drukarka, kluczMarginesow));
    profil.Dwustronnie = WartoscDo(ini.ReadInteger(drukarka, kluczDwustronnie, -1), QPrinter::DuplexShortSide);
    profil.Kolor = WartoscDo(ini.ReadInteger(drukarka, kluczKoloru, -1), QPrinter::Color);
    return profil;
}

void ZapiszProfilDrukarki(const QString& plik, const QString& drukarka, const tProfilDrukarki& profil) {
    TIniFile ini(NazwaPliku(plik));
    ini.WriteInteger(drukarka, kluczSzerokosci, profil.Papier.sizePoints().width());
    ini.WriteInteger(drukarka, kluczWysokosci, profil.Papier.sizePoints().height());
    if (const auto& m = profil.Marginesy) {
        ini.WriteString(drukarka, kluczMarginesow,
                        QString("%1 %2 %3 %4").arg(m->left()).arg(m->top()).arg(m->right()).arg(m->bottom()));
    }
    if (profil.Dwustronnie)
        ini.WriteInteger(drukarka, kluczDwustronnie, *profil.Dwustronnie);
    if (profil.Kolor)
        ini.WriteInteger(drukarka, kluczKoloru, *profil.Kolor);
}
