/*
 * Turns typed text into a date and a date into text, following the pattern and separator of the
 * number notation and the parts that a field shows. Reading unifies the separators, fills in the
 * parts that were not typed until there are three, then hands the typed ones out in the order of
 * the pattern. Writing cuts the pattern down to the shown parts and lets QDate fill it.
 */
#include "formkit/pola/daty.h"

#include "formkit/pola/wejscia.h"
#include "platform/clock.h"

#include <algorithm>
#include <array>

namespace {

constexpr int czesciDaty = 3;
constexpr int najwiecejCyfr = 4;
constexpr int rokZastepczy = 2001;

struct tCzesc {
    char16_t Litera;
    tSkladnikDaty Skladnik;
};

std::array<tCzesc, czesciDaty> CzesciWKolejnosci(QStringView wzor) {
    std::array<tCzesc, czesciDaty> czesci{
        {{u'd', tSkladnikDaty::Dzien}, {u'm', tSkladnikDaty::Miesiac}, {u'y', tSkladnikDaty::Rok}}};
    // The position of each letter's first occurrence is the sort key: in "yyyy-mm-dd" y is at 0, m
    // at 5 and d at 8, so the order is year, month, day.
    std::ranges::sort(czesci, {}, [&](const tCzesc& czesc) { return wzor.indexOf(czesc.Litera); });
    return czesci;
}

/// Most dates on a form lie in the past: "65" is a year of birth, not a year to come.
int RokZDwochCyfr(int cyfry) {
    constexpr int wiek = 100;
    constexpr int latWPrzod = 10;
    const int najpozniejszy = platform::Today().year() + latWPrzod;
    // Picks the one year with these last two digits among the hundred that end at najpozniejszy.
    // If that is 2035, 65 gives 2035 - 1970 % 100 = 1965, and 30 gives 2035 - 2005 % 100 = 2030.
    return najpozniejszy - (najpozniejszy - cyfry) % wiek;
}

/// 0 when the text is not a plain number.
int Liczba(QStringView tekst, bool rok) {
    const bool sameCyfry = std::ranges::all_of(tekst, [](QChar znak) { return znak >= u'0' && znak <= u'9'; });
    // The empty text needs its own test, because all_of is true for it. The length limit also
    // keeps toInt from overflowing.
    if (!sameCyfry || tekst.isEmpty() || tekst.size() > najwiecejCyfr)
        return 0;
    return rok && tekst.size() <= 2 ? RokZDwochCyfr(tekst.toInt()) : tekst.toInt();
}

} // namespace

QDate DataZTekstu(const QString& tekst, const tZapisLiczb& zapis, tSkladnikiDaty skladniki) {
    QString ujednolicony = tekst;
    for (const QChar separator : QStringView(u"-./|"))
        ujednolicony.replace(separator, zapis.SeparatorDaty);
    QList<QStringView> wpisane = QStringView(ujednolicony).split(zapis.SeparatorDaty);

    // What is missing is first what the field does not show; failing that, the year is the present one.
    QMap<tSkladnikDaty, int> data;
    const auto uzupelnij = [&](tSkladnikDaty skladnik, int wartosc) {
        // Adds a part only while fewer than three are known, so typed parts are never displaced: a
        // full date typed into a field without a day keeps its day.
        if (wpisane.size() + data.size() < czesciDaty && !data.contains(skladnik))
            data[skladnik] = wartosc;
    };
    if (!skladniki.testFlag(tSkladnikDaty::Rok))
        uzupelnij(tSkladnikDaty::Rok, rokZastepczy);
    for (const tSkladnikDaty skladnik : {tSkladnikDaty::Dzien, tSkladnikDaty::Miesiac}) {
        if (!skladniki.testFlag(skladnik))
            uzupelnij(skladnik, 1);
    }
    // By now "5-3" in a field that shows everything has two parts and gets the present year, while
    // "5" alone reaches only two parts and is refused below.
    uzupelnij(tSkladnikDaty::Rok, platform::Today().year());
    if (wpisane.size() + data.size() != czesciDaty)
        return {};

    for (const tCzesc& czesc : CzesciWKolejnosci(zapis.WzorDaty)) {
        // The count checked above guarantees a typed part for each one still missing. An
        // unreadable part becomes 0, which QDate takes as invalid in any position.
        if (!data.contains(czesc.Skladnik))
            data[czesc.Skladnik] = Liczba(wpisane.takeFirst().trimmed(), czesc.Skladnik == tSkladnikDaty::Rok);
    }
    return {data[tSkladnikDaty::Rok], data[tSkladnikDaty::Miesiac], data[tSkladnikDaty::Dzien]};
}

QString DataNaTekst(QDate data, const tZapisLiczb& zapis, tSkladnikiDaty skladniki) {
    // In a Qt format "m" stands for minutes and "M" for months. An invalid date gives an empty
    // text.
    return data.toString(DAJFORMATDATY(zapis.WzorDaty.toString(), zapis.SeparatorDaty, skladniki).replace(u'm', u'M'));
}

QString DAJFORMATDATY(const QString& wzor, QChar separator, tSkladnikiDaty skladniki) noexcept {
    QString format = wzor;
    if (!skladniki.testFlag(tSkladnikDaty::Dzien))
        format.remove(u'd');
    if (!skladniki.testFlag(tSkladnikDaty::Miesiac))
        format.remove(u'm');
    if (!skladniki.testFlag(tSkladnikDaty::Rok))
        format.remove("yy");
    else if (skladniki.testFlag(tSkladnikDaty::RokDwucyfrowy))
        format.replace("yyyy", "yy");
    // Splitting and joining drops the separators left by removed parts: "dd-mm-yyyy" without the
    // day is "-mm-yyyy" and ends as "mm-yyyy".
    return format.split(separator, Qt::SkipEmptyParts).join(separator);
}
