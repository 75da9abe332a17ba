/*
 * Converts between Real values and their text on a form, and rounds amounts by the format of the
 * current field. Reading tries a quick route for plain digits first and falls back to a general
 * parser, which reports failure through a code. Writing goes through TRF, which the amount and
 * percentage versions call with their own precision. Values that are not finite are reported to
 * the user in TRF and ZAOKRAGLIJ.
 */
#include "formkit/pola/wejscia.h"
#include "platform/message_box.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

/// With more decimals than this, the zeros at their end are left out.
constexpr int najwiecejStalychMiejsc = 9;

/// Nearly every value that a rule reads is just digits and a comma. Both numbers here are exact, so their quotient is
/// the same as the general reading gives.
std::optional<Real> ProstaKwota(QStringView tekst) {
    if (tekst.size() > std::numeric_limits<Real>::digits10 || tekst.isEmpty() || tekst == u",")
        return {};
    quint64 cyfry = 0;
    // 0 means that no comma was met yet, and multiplying by ten leaves it so. "12,5" ends with 125
    // and 10, giving 12.5; a second comma finds a divisor above 0 and ends the quick reading.
    quint64 dzielnik = 0;
    for (const QChar znak : tekst) {
        if (znak >= u'0' && znak <= u'9') {
            cyfry = cyfry * 10 + (znak.unicode() - u'0');
            dzielnik *= 10;
        } else if (znak == u',' && dzielnik == 0) {
            dzielnik = 1;
        } else {
            return {};
        }
    }
    return static_cast<Real>(cyfry) / static_cast<Real>(std::max<quint64>(dzielnik, 1));
}

/// A number this close below a half or a whole is one that binary arithmetic has just missed.
Real Tolerancja(Real wielkosc) {
    constexpr Real dziesiateMiejsce = 5e-11L;
    constexpr Real osiemnastaCyfra = 1e-18L;
    constexpr Real najwieksza = 0.01L;
    // Grows with the size, as the spacing of binary numbers does: 100 gets the lower limit 5e-11,
    // while 1e12 gets 1e-6.
    return std::clamp(wielkosc * osiemnastaCyfra, dziesiateMiejsce, najwieksza);
}

} // namespace

QString TRF(const tKontekstPol& kontekst, Real liczba, int szerokosc, int miejscaDziesietne) noexcept {
    if (!std::isfinite(liczba)) {
        platform::Beep();
        platform::ShowError("Błąd zmiennoprzecinkowy \"trf\" " + QString::number(kontekst.Pole));
        return {};
    }
    const tZapisLiczb& zapis = kontekst.Zapis;
    QString tekst = platform::FormatReal(liczba, miejscaDziesietne);
    if (miejscaDziesietne > najwiecejStalychMiejsc)
        tekst = platform::WithoutClosingZeros(tekst);
    const QChar tysiecy = kontekst.Opcje.GrupujTysiace ? zapis.SeparatorTysiecy : QChar();
    tekst = platform::WithSeparators(std::move(tekst), zapis.SeparatorDziesietny, tysiecy);
    // Whole amounts may end with the decimal separator and a dash, such as "5,-". Callers that
    // write plain numbers have to switch the option off first.
    if (miejscaDziesietne == 0 && kontekst.Opcje.KreskaZaZlotymi)
        tekst.append(zapis.SeparatorDziesietny).append(u'-');
    return tekst.rightJustified(szerokosc);
}

QString KWOTANATEKST(const tKontekstPol& kontekst, Real kwota) noexcept {
    return TRF(kontekst, kwota, 0, kontekst.Format.PrecyzjaKwot);
}

QString PROCNATEKST(const tKontekstPol& kontekst, Real procent) noexcept {
    return TRF(kontekst, procent, 0, kontekst.Format.PrecyzjaProcentow);
}

// Sets kod to 0 on success, otherwise to the parser's error position, which counts in the
// rewritten text and not in tekst. With a space between thousands, "1 234,5%" reaches the parser
// as "1234.5".
Real TEKSTNAKWOTE_A(const QString& tekst, int& kod, QChar dziesietny, QChar tysiecy) noexcept {
    kod = 0;
    if (const std::optional<Real> prosta = ProstaKwota(tekst))
        return *prosta;

    QString liczba = platform::WithoutDash(tekst, dziesietny);
    if (const qsizetype przecinek = liczba.indexOf(u','); przecinek >= 0)
        liczba[przecinek] = u'.';
    while (liczba.startsWith(u' '))
        liczba.remove(0, 1);
    if (liczba.endsWith(u' ') || liczba.endsWith(u'%'))
        liczba.chop(1);
    if (!tysiecy.isNull())
        liczba.remove(tysiecy);

    const platform::ParsedReal wynik = platform::ParseReal(liczba);
    kod = wynik.ErrorPosition;
    return wynik.Value;
}

Real ZAOKRAGLIJ(const tKontekstPol& kontekst, Real liczba) noexcept {
    // The tolerance is added away from zero before the cut, so 2.99999999999 becomes 3 and not 2.
    Real wynik = kontekst.Format.Obcinaj ? std::trunc(liczba + std::copysign(Tolerancja(0), liczba)) : liczba;
    if (kontekst.Format.Krok > 0) {
        const Real krokowWJednosci = 1 / kontekst.Format.Krok;
        const Real krokow = std::fabs(wynik * krokowWJednosci);
        const Real pelnych = std::trunc(krokow);
        // Works on the absolute value and restores the sign afterwards, so halves go away from
        // zero. With a step of 0.01, 2.345 is 234.5 steps, goes up to 235 and gives 2.35; -2.345
        // gives -2.35.
        const bool wGore = krokow - pelnych >= 0.5L - Tolerancja(krokow);
        wynik = std::copysign(wGore ? pelnych + 1 : pelnych, wynik) / krokowWJednosci;
    }
    if (!std::isfinite(wynik)) {
        platform::ShowError("Błąd w funkcji \"Zaokrąglij\" " + QString::number(kontekst.Pole));
        return liczba;
    }
    return wynik == 0 ? 0 : wynik; // never a negative zero
}
