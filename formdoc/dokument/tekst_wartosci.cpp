#include "formdoc/dokument/tekst_wartosci.h"

#include "arvlib/core/string_list_ex.h"
#include "formdoc/dokument/custom_formul.h"
#include "platform/code_page.h"

#include <QRegularExpression>

namespace {

QString KwotaZKropka(QString kwota, tSeparatoryModulu separatory) {
    constexpr QStringView bezGroszy = u",-";
    if (kwota.endsWith(bezGroszy))
        kwota.chop(bezGroszy.size());
    kwota.remove(separatory.Tysiecy);
    if (const qsizetype przecinek = kwota.indexOf(separatory.Dziesietny); przecinek >= 0)
        kwota[przecinek] = '.';
    return kwota;
}

/// Each with the name of its line.
QList<tNazwaPola> EksportowanePola(const TCustomFormul& formularz, int stronica, bool wszystkie) {
    const tDaneFormul& dane = formularz.Dane();
    if (wszystkie && !dane.Nazwy.NazwyPol().isEmpty())
        return dane.Nazwy.NazwyPol();

    QList<tNazwaPola> pola;
    const auto dodaj = [&](int pole) { pola.append({IdPola(pole).Pole, dane.NazwaPola(IdPola(pole, stronica))}); };
    if (wszystkie) {
        for (int pole = 1; pole <= formularz.OstatniePole; ++pole)
            dodaj(pole);
    } else {
        for (const tRekordWartosci& rekord : *dane.DajStronice(stronica))
            dodaj(rekord.Pole);
    }
    return pola;
}

/// Puts the copies of each field right after it, and nowhere else.
QList<tNazwaPola> ZKopiami(const TCustomFormul& formularz, int stronica, const QList<tNazwaPola>& pola) {
    QList<tNazwaPola> razem;
    for (const tNazwaPola& pole : pola) {
        const TNrPola klucz = IdPola(pole.Pole, stronica);
        const quint16 glowne = formularz.PoleGlowne(klucz).Pole;
        if (glowne != pole.Pole && std::ranges::count(pola, glowne, &tNazwaPola::Pole) > 0 && glowne != 0)
            continue;
        razem << pole;
        for (const TNrPola kopia : formularz.DajKopiePola(klucz)) {
            if (kopia != klucz)
                razem.append({kopia.Pole, formularz.NazwaPola(kopia)});
        }
    }
    return razem;
}

} // namespace

QString KodujWiersze(QString wartosc) {
    return wartosc.replace('\r', platform::storedCr).replace('\n', platform::storedLf);
}

QString DekodujWiersze(QString wartosc) {
    return wartosc.replace(platform::storedCr, '\r').replace(platform::storedLf, '\n');
}

QStringList DajTekstWartosci(const TCustomFormul& formularz, const tOpcjeEksportu& opcje) {
    QStringList linie;
    for (int stronica = 0; stronica < formularz.Dane().IloscStronic(); ++stronica) {
        const QString przedrostek = stronica == 0 ? "p" : QString("c%1p").arg(stronica);
        const QList<tNazwaPola> pola = EksportowanePola(formularz, stronica, opcje.WszystkiePola);
        for (const auto& [pole, nazwa] : opcje.ZKopiami ? ZKopiami(formularz, stronica, pola) : pola) {
            QString wartosc = formularz.DajWartosc(IdPola(pole, stronica));
            if (pole == 0 || (wartosc.isEmpty() && !opcje.WszystkiePola))
                continue;
            if (opcje.KwotyZKropka && JestKwota(formularz.DajTypPola(pole)))
                wartosc = KwotaZKropka(wartosc, formularz.Modul().Separatory());
            linie << przedrostek + nazwa + '=' + KodujWiersze(wartosc);
        }
    }
    return linie;
}

QList<TNrPola> PolaFormularza(const TCustomFormul& formularz) {
    QList<TNrPola> pola;
    for (int stronica = 0; stronica < formularz.Dane().IloscStronic(); ++stronica) {
        for (const tNazwaPola& pole : ZKopiami(formularz, stronica, EksportowanePola(formularz, stronica, true))) {
            if (pole.Pole != 0)
                pola << IdPola(pole.Pole, stronica);
        }
    }
    return pola;
}

TNrPola PoleLinii(const TCustomFormul& formularz, const QString& linia) {
    static const QRegularExpression poczatekLinii(R"(^(?:c(\d+))?p([^=]+)=)",
                                                  QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch czesci = poczatekLinii.match(linia);
    TNrPola klucz = formularz.IdPolaZNazwy(czesci.captured(2), true);
    if (czesci.hasCaptured(1)) {
        const int stronica = czesci.captured(1).toInt();
        klucz.Stronica = formularz.Dane().DajStronice(stronica) ? stronica : wszystkieStronice;
    }
    return formularz.Dane().DajStronice(klucz.Stronica) ? klucz : TNrPola();
}

void WczytajTekstWartosci(TCustomFormul& formularz, const QStringList& linie) {
    const TPodniesienie wczytywanie(formularz.Dane().Wczytywanie);
    for (const QString& linia : linie) {
        if (const TNrPola klucz = PoleLinii(formularz, linia); klucz.Pole != 0)
            formularz.UstawWartosc(klucz, DekodujWiersze(WartoscLinii(linia)));
    }
}
