/*
 * Spells an amount in Polish words, working from its formatted decimal digits so that the words
 * agree with the rounding. The digits are split at the point, and each side is cut from the right
 * into groups of three. Each group gives its own words, followed by the power of a thousand in the
 * form that Polish grammar asks for.
 */
#include "wzory/wzory.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace {

constexpr qsizetype cyfrWGrupie = 3;

// The index is the number itself, from 0 to 19; the two tables below start later, so their lookups
// subtract an offset.
constexpr std::array jednosci{"zero",       "jeden",      "dwa",          "trzy",        "cztery",
                              "pięć",       "sześć",      "siedem",       "osiem",       "dziewięć",
                              "dziesięć",   "jedenaście", "dwanaście",    "trzynaście",  "czternaście",
                              "piętnaście", "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"};
/// From twenty.
constexpr std::array dziesiatki{"dwadzieścia",   "trzydzieści",    "czterdzieści",  "pięćdziesiąt",
                                "sześćdziesiąt", "siedemdziesiąt", "osiemdziesiąt", "dziewięćdziesiąt"};
/// From one hundred.
constexpr std::array setki{"sto",      "dwieście",  "trzysta",  "czterysta",  "pięćset",
                           "sześćset", "siedemset", "osiemset", "dziewięćset"};

/// The forms that a noun takes after a number.
struct Odmiana {
    const char* Jeden;
    const char* Kilka;
    const char* Wiele;

    // Numbers ending in 2, 3 or 4 take Kilka unless they end in 12, 13 or 14: 22 gives "tysiące",
    // but 12 and 112 give "tysięcy". Only 1 itself takes Jeden, so 21 gives "tysięcy" too.
    const char* Po(int liczba) const {
        if (liczba == 1)
            return Jeden;
        const bool nastka = liczba % 100 / 10 == 1;
        return !nastka && liczba % 10 >= 2 && liczba % 10 <= 4 ? Kilka : Wiele;
    }
};

/// From the first power of a thousand.
constexpr std::array<Odmiana, 4> potegi{{{"tysiąc", "tysiące", "tysięcy"},
                                         {"milion", "miliony", "milionów"},
                                         {"miliard", "miliardy", "miliardów"},
                                         {"bilion", "biliony", "bilionów"}}};

/// Five groups, up to the "bilion" (10^12), the highest power that has a word: 999 999 999 999 999 at most.
constexpr qsizetype najwiecejCyfr = cyfrWGrupie * (potegi.size() + 1);
constexpr Real granicaKwoty = 1e15L;

// Takes one to three digits. For 345 it picks setki[2], then dziesiatki[2], then jednosci[5]:
// "trzysta czterdzieści pięć".
QStringList SlowaGrupy(QStringView cyfry, std::size_t potega) {
    const int liczba = cyfry.toInt();
    QStringList slowa;
    if (liczba >= 100)
        slowa << setki[liczba / 100 - 1];
    int reszta = liczba % 100;
    // Numbers below twenty have words of their own and must skip the split into tens and units.
    if (reszta >= std::ssize(jednosci)) {
        slowa << dziesiatki[reszta / 10 - 2];
        reszta %= 10;
    }
    // Zero is spoken only when it is a lone digit. A group of "000" inside a longer number stays
    // silent.
    if (reszta > 0 || cyfry.size() == 1)
        slowa << jednosci[reszta];
    // A silent group must not name its power either: 1000005 is "jeden milion pięć", without
    // "tysięcy".
    if (liczba > 0 && potega >= 1 && potega <= potegi.size())
        slowa << potegi[potega - 1].Po(liczba);
    return slowa;
}

QString Slownie(QStringView cyfry) {
    QStringList slowa;
    for (std::size_t potega = 0; !cyfry.isEmpty(); ++potega) {
        // The leading group may hold only one or two digits: "1234567" is read as 567, 234 and 1,
        // each put before the words already found.
        const QStringView grupa = cyfry.right(cyfrWGrupie);
        slowa = SlowaGrupy(grupa, potega) + slowa;
        cyfry.chop(grupa.size());
    }
    return slowa.join(' ');
}

} // namespace

void KONWERSJA_KWOTA_TEKST0(Real kwota, int miejsca, const QString* jednostka, const QString* jednostkaUlamka,
                            QString* wynik) {
    wynik->clear();
    // An infinite amount fails the second test; NaN compares false with everything and needs its
    // own. The result was cleared first, so it stays empty here.
    if (std::isnan(kwota) || std::fabs(kwota) >= granicaKwoty)
        return;
    // Rounding may still take it to 10^15. Words without the power of a group would name another number.
    const QStringList czesci = platform::FormatReal(std::fabs(kwota), miejsca).split('.');
    if (czesci.front().size() > najwiecejCyfr)
        return;

    *wynik = (kwota < 0 ? "minus " : "") + Slownie(czesci.front());
    // A comma or point given as the unit follows the last word without a space.
    if (jednostka)
        *wynik += (*jednostka == "," || *jednostka == "." ? "" : " ") + *jednostka;
    if (czesci.size() == 1)
        return;

    // A fraction of "00" would give no words in Slownie, so it is spoken here as a single "zero".
    const QString& ulamek = czesci.back();
    *wynik += "  " + (ulamek.count('0') == ulamek.size() ? jednosci[0] : Slownie(ulamek));
    if (jednostkaUlamka)
        *wynik += ' ' + *jednostkaUlamka;
}

void KONWERSJA_KWOTA_TEKST(Real kwota, int miejsca, QString* wynik) {
    const QString zlote = "zł";
    const QString grosze = "gr";
    KONWERSJA_KWOTA_TEKST0(kwota, miejsca, &zlote, &grosze, wynik);
}
