#include "modules/bpw2/zapis.h"

#include "modules/bpw2/pola.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <cmath>

namespace {

constexpr int cyfrKontrolnych = 2;
constexpr int cyfrBanku = kratekBanku - cyfrKontrolnych;

/// Removes the character at the index unless it is a digit.
bool UsunSeparator(QString& tekst, int indeks) {
    if (indeks >= tekst.size() || tekst.at(indeks).isDigit())
        return false;
    tekst.remove(indeks, 1);
    return true;
}

tLinie PodzielNaSpacji(const QString& tekst, qsizetype spacja) {
    return {tekst.left(spacja), tekst.mid(spacja + 1)};
}

tLinie PodzielPoZnaku(const QString& tekst, qsizetype ilosc) {
    return {tekst.left(ilosc), tekst.mid(ilosc)};
}

/// Between words, if the rest then fits the second line.
tLinie ZlamWKratkach(const QString& tekst) {
    const qsizetype spacja = tekst.lastIndexOf(' ', kratekWLinii - 1);
    return tekst.size() - (spacja + 1) <= kratekWLinii ? PodzielNaSpacji(tekst, spacja)
                                                       : PodzielPoZnaku(tekst, kratekWLinii);
}

/// Between words, near the middle.
tLinie Przepolow(const QString& tekst) {
    constexpr int luz = 10;
    const qsizetype polowa = tekst.size() / 2;
    qsizetype spacja = tekst.lastIndexOf(' ', polowa + luz - 1);
    if (spacja < 0)
        spacja = tekst.indexOf(' ');
    return spacja < 0 ? PodzielPoZnaku(tekst, polowa) : PodzielNaSpacji(tekst, spacja);
}

} // namespace

QString RachunekWKratkach(QString rachunek) {
    if (rachunek.size() < kratekBanku)
        return rachunek.rightJustified(kratekBanku);

    static const QRegularExpression spacjePoKresce("- +");
    rachunek.replace(spacjePoKresce, "- ");
    // All that separates the check digits from the bank goes at once: a damaged base may hold a great many.
    qsizetype cyfraBanku = cyfrKontrolnych;
    while (cyfraBanku < rachunek.size() && !rachunek.at(cyfraBanku).isDigit())
        ++cyfraBanku;
    rachunek.remove(cyfrKontrolnych, cyfraBanku - cyfrKontrolnych);
    // A separator right after the bank's number means that there are no check digits before it.
    if (UsunSeparator(rachunek, cyfrBanku))
        rachunek.prepend(QString(cyfrKontrolnych, ' '));
    UsunSeparator(rachunek, kratekBanku);
    return rachunek;
}

QString KwotaSlownie(Real kwota) {
    constexpr std::array cyfry{"zer", "jed", "dwa", "trz", "czt", "pie", "sze", "sie", "osi", "dzi"};
    constexpr int groszyWZlotym = 100;
    constexpr int cyfrGroszy = 2;
    constexpr int najdluzszyTekst = 120;

    const QString grosze = QString::fromStdString(std::to_string(std::round(std::abs(kwota) * groszyWZlotym)));
    QStringList slowa;
    static const QRegularExpression niecyfra("\\D");
    for (const QChar cyfra : grosze.section(niecyfra, 0, 0).rightJustified(cyfrGroszy + 1, '0'))
        slowa << cyfry.at(cyfra.digitValue());
    slowa.insert(slowa.size() - cyfrGroszy, "zł");
    return (slowa << "gr").join('*').left(najdluzszyTekst);
}

tRozkladTekstu RozlozTekst(const tLinie& wpisane) {
    const auto& [pierwsza, druga] = wpisane;
    if (pierwsza.size() <= kratekWLinii && druga.size() <= kratekWLinii)
        return {.WKratkach = wpisane};
    if (!druga.isEmpty())
        return {.Drobne = wpisane};
    if (pierwsza.size() <= 2 * kratekWLinii)
        return {.WKratkach = ZlamWKratkach(pierwsza)};
    return {.Drobne = Przepolow(pierwsza)};
}
