/*
 * Reads the value of a field as text, amount, number, tick boxes or date. The typed readers all
 * start from GETTEKST, which takes the text from the result just calculated, from the access
 * callback or from the value block. An empty field is no error and gives zero or a null date; an
 * unreadable one gives zero or an invalid date and goes through ZglosNieczytelne. BladOdczytu
 * describes only the latest read, so a caller has to test it before reading another field.
 */
#include "formkit/pola/daty.h"
#include "formkit/pola/wejscia.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QString WartoscNaIndeksie(const tKontekstPol& kontekst, int indeks) {
    if (const auto* tekst = NaAdres<const QString>(kontekst.Zapytaj(tPolecenieDostepu::WartoscNaIndeksie, indeks)))
        return *tekst;
    // The block serves only when there is no callback; a callback that gives no text means an
    // empty value.
    const bool zBloku = !kontekst.Dostep.Wywolaj && kontekst.Blok && indeks < kontekst.Blok->Ilosc;
    return zBloku ? kontekst.Blok->Tekst(indeks).toString() : QString();
}

void ZglosNieczytelne(tKontekstPol& kontekst, const char* poczatek) {
    // Quiet reading leaves neither flag nor message. Otherwise the flag is set, and a message is
    // added only when fields are read by index.
    if (kontekst.CicheOdczyty)
        return;
    kontekst.BladOdczytu = true;
    if (kontekst.WedlugIndeksow)
        SETBLAD(kontekst, tRodzajKomunikatu::Blad, poczatek + NRPOLATX(kontekst, kontekst.Pole) + " .");
}

tSkladnikiDaty SkladnikiPola(tKontekstPol& kontekst, quint16 pole) {
    // Another form's field is read as the one that it is copied into; its number means something else here.
    if (kontekst.WedlugIndeksow || pole == kontekst.Pole || kontekst.Alias)
        return kontekst.Format.SkladnikiDaty;
    // A separate context is used because USTAWTYPPOLA overwrites the field number and format of
    // the one it is given.
    tKontekstPol dlaPola{.Modul = kontekst.Modul};
    USTAWTYPPOLA(dlaPola, pole);
    return dlaPola.Format.SkladnikiDaty;
}

} // namespace

QString GETTEKST(tKontekstPol& kontekst, quint16 pole) noexcept {
    kontekst.BladOdczytu = false;
    if (kontekst.WedlugIndeksow)
        return WartoscNaIndeksie(kontekst, pole);
    // A rule that reads its own field after setting it sees the new result. A check has to see the
    // stored text instead, or it would compare the result with itself.
    if (pole == kontekst.Pole && !kontekst.Alias && kontekst.JestWynik && !kontekst.Sprawdzanie)
        return kontekst.TekstWyniku.value_or(QString());
    int indeks = 0;
    return SEARCHPOLE(kontekst, pole, indeks) ? WartoscNaIndeksie(kontekst, indeks) : QString();
}

Real GETKWOTA(tKontekstPol& kontekst, quint16 pole) noexcept {
    const QString tekst = GETTEKST(kontekst, pole);
    if (tekst.isEmpty())
        return 0;
    int kod = 0;
    const Real kwota = TEKSTNAKWOTE_A(tekst, kod, kontekst.Zapis.SeparatorDziesietny, kontekst.Zapis.SeparatorTysiecy);
    // An amount at or beyond the limit is treated like an unreadable one.
    if (kod == 0 && std::fabs(kwota) < granicaKwot)
        return kwota;
    ZglosNieczytelne(kontekst, "Błędny zapis w polu: ");
    return 0;
}

qint32 GETNUMER(tKontekstPol& kontekst, quint16 pole) noexcept {
    const QString tekst = GETTEKST(kontekst, pole).remove(u' ');
    if (tekst.isEmpty())
        return 0;
    const platform::ParsedReal liczba = platform::ParseReal(tekst);
    // The range is tested before the conversion, so the result fits in 32 bits. A fraction is
    // rounded by lrint, not cut off.
    if (liczba.ErrorPosition == 0 && std::fabs(liczba.Value) <= std::numeric_limits<qint32>::max())
        return static_cast<qint32>(std::lrint(liczba.Value));
    ZglosNieczytelne(kontekst, "Błędny numer w polu: ");
    kontekst.BladOdczytu = true;
    return 0;
}

bool GETTAK(tKontekstPol& kontekst, quint16 pole, std::span<const int> kratki) noexcept {
    // The other way to write box 1, as a set of bits; a document's field 0 is written so.
    constexpr QStringView samaPierwsza = u"\2";
    const QString tekst = GETTEKST(kontekst, pole);
    // The position in the text is the number of the box: "0101" has boxes 1 and 3 ticked. One
    // ticked box of those asked for is enough.
    return std::ranges::any_of(kratki, [&](int kratka) {
        return (kratka >= 0 && kratka < tekst.size() && tekst[kratka] == u'1') ||
               (kratka == 1 && tekst == samaPierwsza);
    });
}

QDate GETDATA(tKontekstPol& kontekst, quint16 pole) noexcept {
    const QString tekst = GETTEKST(kontekst, pole).trimmed();
    if (tekst.isEmpty())
        return {};
    const QDate data = DataZTekstu(tekst, kontekst.Zapis, SkladnikiPola(kontekst, pole));
    if (!data.isValid())
        ZglosNieczytelne(kontekst, "Błędna data w polu: ");
    return data;
}

int GETDATA_(tKontekstPol& kontekst, quint16 pole, tCzescDaty czesc) noexcept {
    const QDate dzienZerowy(1899, 12, 30);
    const QDate wpisana = GETDATA(kontekst, pole);
    // An empty or unreadable date is replaced by this day, so its year reads as 1899, its month as
    // 12 and its day as 30.
    const QDate data = wpisana.isValid() ? wpisana : dzienZerowy;
    switch (czesc) {
    case tCzescDaty::Rok: return data.year();
    case tCzescDaty::Miesiac: return data.month();
    case tCzescDaty::Dzien: return data.day();
    }
    return 0;
}
