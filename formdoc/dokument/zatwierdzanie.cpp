#include "formdoc/dokument/zatwierdzanie.h"

#include "arvlib/core/liczby.h"
#include "arvlib/core/obliczanie_wzorow.h"
#include "formdoc/dokument/custom_formul.h"
#include "platform/code_page.h"
#include "platform/message_box.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

using enum tWynikZatwierdzenia;

namespace {

constexpr int miejscaWyniku = 9;

/// The help on a wrong entry is this plus the field's type.
constexpr int pomocBlednegoZapisu = 800;

bool JestLiczba(tTypPola typ) {
    return JestKwota(typ) || typ == tTypPola::Numer;
}

bool MaDzialania(const QString& tekst) {
    return std::ranges::any_of(QStringView(u"+-/*"), [&](QChar znak) { return tekst.contains(znak); });
}

/// Empty when the field holds the number exactly; else why it cannot.
QString PowodZaDuzej(tTypPola typ, Real wartosc) {
    if (typ == tTypPola::Numer) {
        constexpr Real najwiekszyNumer = std::numeric_limits<qint32>::max();
        return std::isfinite(wartosc) && std::fabs(wartosc) <= najwiekszyNumer
                   ? QString()
                   : "W tym polu liczba może wynosić najwyżej 2 147 483 647.";
    }
    return std::isfinite(wartosc) && std::fabs(wartosc) < granicaKwot
               ? QString()
               : "W tym polu kwota może mieć najwyżej 15 cyfr przed przecinkiem, bo tylko tyle da się obliczyć "
                 "dokładnie.";
}

/// The parts of a date that the field shows, as letters of its picture: "dd", "mm", "yyyy" or "yy".
QStringList CzesciDaty(const QString& format, tSkladnikiDaty skladniki) {
    QStringList czesci;
    for (QString czesc : format.toLower().split(QRegularExpression("[^dmy]+"), Qt::SkipEmptyParts)) {
        const char litera = czesc.front().toLatin1();
        if ((litera == 'd' && !skladniki.testFlag(tSkladnikDaty::Dzien)) ||
            (litera == 'm' && !skladniki.testFlag(tSkladnikDaty::Miesiac)) ||
            (litera == 'y' && !skladniki.testFlag(tSkladnikDaty::Rok)))
            continue;
        if (litera == 'y')
            czesc = skladniki.testFlag(tSkladnikDaty::RokDwucyfrowy) ? "yy" : "yyyy";
        czesci << czesc;
    }
    return czesci;
}

QChar SeparatorDaty(const QString& format) {
    const auto separator = std::ranges::find_if(format, [](QChar znak) { return !znak.isLetter(); });
    return separator == format.end() ? u'-' : *separator;
}

/// The page draws a date in cells, so its digits alone are the date: "12031965" is "12-03-1965".
QString DataZCyfr(const QString& tekst, const QString& format, tSkladnikiDaty skladniki) {
    static const QRegularExpression sameCyfry("^[0-9]+$");
    const QString cyfry = tekst.trimmed();
    const QStringList czesci = CzesciDaty(format, skladniki);
    if (czesci.size() < 2 || !sameCyfry.match(cyfry).hasMatch() || cyfry.size() != czesci.join(QString()).size())
        return tekst;
    QStringList liczby;
    for (qsizetype od = 0; const QString& czesc : czesci) {
        liczby << cyfry.mid(od, czesc.size());
        od += czesc.size();
    }
    return liczby.join(SeparatorDaty(format));
}

/// Such as "dzień-miesiąc-rok, np. 12-03-1965 albo 12031965".
QString JakPisacDate(const QString& format, tSkladnikiDaty skladniki) {
    const QStringList czesci = CzesciDaty(format, skladniki);
    const QString separator = SeparatorDaty(format);
    const QDate przyklad(1965, 3, 12);
    QStringList nazwy;
    QStringList liczby;
    for (const QString& czesc : czesci) {
        nazwy << (czesc[0] == u'd' ? "dzień" : czesc[0] == u'm' ? "miesiąc" : "rok");
        liczby << przyklad.toString(QString(czesc).replace('m', 'M'));
    }
    QString jak = nazwy.join(separator) + ", np. " + liczby.join(separator);
    if (czesci.size() > 1)
        jak += " albo " + liczby.join(QString());
    return jak;
}

bool JestBlednaData(const TRBledu& blad) {
    return blad.Tekst.startsWith("Błędna data w") || blad.Tekst.startsWith("Błędny rok w");
}

/// What the field cannot hold at all, whatever the person says.
bool JestNiedozwolony(const TRBledu& blad) {
    return blad.Tekst.startsWith("Błędny NIP w");
}

/// Asks the module about the stored text of one field; its messages replace the document's until the next check.
bool ZgloszonoBledy(TCustomFormul& formularz, TNrPola klucz) {
    return !formularz.PoleZablokowane(klucz) && formularz.SprawdzPole(klucz) > 0;
}

const TRBledu* Znajdz(const TListaBledow& komunikaty, bool (*rodzaj)(const TRBledu&)) {
    const auto blad = std::ranges::find_if(komunikaty, rodzaj);
    return blad == komunikaty.end() ? nullptr : &*blad;
}

/// One text on its way into one field.
struct TZatwierdzenie {
    TCustomFormul& Formularz;
    TNrPola Klucz;
    tTypPola Typ;
    const tTrybZatwierdzenia& Tryb;

    tWynikZatwierdzenia Liczba(const QString& tekst) const {
        const QString wzor = tekst.trimmed();
        if (wzor.isEmpty() || Formularz.PoleZablokowane(Klucz))
            return Zapisz(wzor);
        if (wzor == Formularz.Dane().DajWzor(Klucz))
            return BezZmian;

        const Real wynik = ObliczWzor(wzor);
        const QString blad = BladWzoru();
        if (!blad.isEmpty()) {
            if (Tryb.Cichy)
                return Tryb.PominBlednyWzor ? BezZmian : DoPoprawy;
            return CzyPoprawi(blad) ? DoPoprawy : Zapisz(tekst);
        }
        // Stored, it would be a number of another notation, or one that no longer calculates to the grosz.
        if (const QString powod = PowodZaDuzej(Typ, wynik); !powod.isEmpty()) {
            if (Tryb.Cichy)
                return Tryb.PominBlednyWzor ? BezZmian : DoPoprawy;
            return CzyPoprawi("Za duża liczba: " + wzor + '\n' + powod) ? DoPoprawy : BezZmian;
        }
        return Zapisz(RealNaTekst(wynik, miejscaWyniku), MaDzialania(wzor) ? wzor : QString());
    }

    /// Only the module can judge a date, and only a stored one.
    tWynikZatwierdzenia Tekst(const QString& wpisany) const {
        const QString formatDaty = Formularz.DajFormatDaty(Klucz.Pole);
        const tSkladnikiDaty skladniki = Formularz.DajTypIFormatPola(Klucz.Pole).Format;
        const QString tekst = Typ == tTypPola::Data ? DataZCyfr(wpisany, formatDaty, skladniki) : wpisany;
        tDaneFormul& dane = Formularz.Dane();
        const QString poprzedni = dane.DajWartosc(Klucz);
        const bool bylZmieniony = dane.Zmieniony;
        const auto przywroc = [&](tWynikZatwierdzenia wynik) {
            dane.UstawWartosc(Klucz, poprzedni);
            dane.Zmieniony = bylZmieniony;
            Formularz.SprawdzCaly();
            return wynik;
        };
        dane.UstawWartosc(Klucz, tekst);

        const bool zgloszone = ZgloszonoBledy(Formularz, Klucz);
        if (const TRBledu* blad = zgloszone ? Znajdz(Formularz.Komunikaty, JestNiedozwolony) : nullptr) {
            if (Tryb.Cichy)
                return przywroc(Tryb.PominBlednyWzor ? BezZmian : DoPoprawy);
            const bool poprawi = CzyPoprawi("Błędny zapis: \n" + wpisany + '\n' + blad->Tekst);
            return przywroc(poprawi ? DoPoprawy : BezZmian);
        }
        const bool blednaData = zgloszone && Znajdz(Formularz.Komunikaty, JestBlednaData);
        if (!blednaData || (!Tryb.Cichy && !CzyPoprawi("Błędny zapis: \n" + wpisany + "\nDatę należy wpisać jako " +
                                                       JakPisacDate(formatDaty, skladniki) + '.')))
            return Zapisz(tekst);
        return przywroc(DoPoprawy);
    }

private:
    tWynikZatwierdzenia Zapisz(const QString& wartosc, const QString& wzor = {}) const {
        Formularz.Dane().UstawWartosc(Klucz, wartosc, wzor);
        Formularz.PrzeliczPoZmianie(Klucz);
        return Zapisane;
    }

    bool CzyPoprawi(const QString& blad) const {
        if (Tryb.PrzedPytaniem)
            Tryb.PrzedPytaniem();
        platform::Beep();
        return platform::AskYesNo(blad + "\n\nCzy poprawisz ?", pomocBlednegoZapisu + static_cast<int>(Typ));
    }
};

} // namespace

bool PrzyjmujeZapis(TCustomFormul& formularz, TNrPola klucz) {
    // Only a text can be of a kind that a field never holds; amounts and dates are read as they come.
    return formularz.DajTypPola(klucz.Pole) != tTypPola::Tekst || !ZgloszonoBledy(formularz, klucz) ||
           !Znajdz(formularz.Komunikaty, JestNiedozwolony);
}

bool MiesciSieWPolu(const TCustomFormul& formularz, TNrPola klucz, const QString& tekst) {
    const tTypPola typ = formularz.DajTypPola(klucz.Pole);
    return !JestLiczba(typ) || tekst.trimmed().isEmpty() || PowodZaDuzej(typ, KwotaZTekstu(tekst)).isEmpty();
}

QString TekstDoEdycji(const TCustomFormul& formularz, TNrPola klucz) {
    // An amount is stored as the module wrote it by the form's options, which is how the page shows it.
    if (QString wzor = formularz.Dane().DajWzor(klucz); !wzor.isEmpty())
        return wzor;
    return formularz.DajWartosc(klucz);
}

tWynikZatwierdzenia ZatwierdzTekst(TCustomFormul& formularz, TNrPola klucz, const QString& tekst,
                                   const tTrybZatwierdzenia& tryb) {
    if (klucz.Pole == 0 || tekst == TekstDoEdycji(formularz, klucz))
        return BezZmian;
    if (!platform::IsStorable(tekst)) {
        if (!tryb.Cichy)
            platform::ShowError("Tekst zawiera znak, którego nie można zapisać w formularzu.");
        return DoPoprawy;
    }

    // The document must outlive the question.
    const TPodniesienie uzycie(formularz.Uzycia);
    const TZatwierdzenie zatwierdzenie{formularz, klucz, formularz.DajTypPola(klucz.Pole), tryb};
    return JestLiczba(zatwierdzenie.Typ) ? zatwierdzenie.Liczba(tekst) : zatwierdzenie.Tekst(tekst);
}

tWynikZatwierdzenia ZatwierdzKratke(TCustomFormul& formularz, TNrPola klucz, int kratka, bool zaznaczona) {
    const QString flagi = formularz.DajWartosc(klucz);
    if (klucz.Pole == 0 || kratka < 1 || FlagaPola(flagi, kratka) == zaznaczona)
        return BezZmian;
    const bool niezalezne = formularz.DajPolozeniePola(klucz, kratka).Typ == tTypPola::WieleKratek;
    formularz.UstawWartosc(klucz, UstawFlagePola(niezalezne ? flagi : QString(), kratka, zaznaczona));
    formularz.PrzeliczPoZmianie(klucz);
    return Zapisane;
}
