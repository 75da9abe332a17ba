/*
 * Computes the value of a typed formula. The text is first tidied into one plain notation, then a
 * recursive descent reader consumes it from the left and calculates as it goes, building no tree.
 * The tidying must come first, because the reader knows only round brackets and upper-case names
 * and does not skip blanks. Any failure leaves as a BladObliczen carrying the text for the user.
 */
#include "wzory/wyrazenie.h"

#include "wzory/funkcje.h"
#include "wzory/wzory.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wzory {
namespace {

// Plain brackets don't count as operations, so this length is also what limits how deeply the
// reader can recurse.
constexpr int maxDlugoscWzoru = 255;
constexpr int maxDlugoscLiczby = 20;
constexpr int maxDzialan = 80;

constexpr const char* bladSkladni = "Wystąpił błąd w składni wzoru";

bool JestWsrod(QChar znak, QStringView znaki) {
    return znaki.contains(znak);
}

bool JestCyfra(QChar znak) {
    return znak >= '0' && znak <= '9';
}

bool JestPrzecinkiem(QChar znak) {
    return JestWsrod(znak, u",.");
}

/// Which "," or "." is the decimal point, or -1. Where one of them also groups thousands,
/// it is the point only before one or two closing digits.
qsizetype MiejscePrzecinka(QStringView liczba, QChar tysiecy) {
    for (qsizetype i = liczba.size() - 1; i >= 0; --i) {
        const qsizetype cyfrPo = liczba.size() - 1 - i;
        // With "." grouping thousands, "1.234" has three digits after it and means 1234, while
        // "1.23" is a fraction. In "1.234,5" the search from the right meets the comma first.
        if (JestPrzecinkiem(liczba[i]) && (liczba[i] != tysiecy || cyfrPo == 1 || cyfrPo == 2))
            return i;
    }
    return -1;
}

BladObliczen ToNieLiczba(QStringView tekst) {
    return {znacznikBlednegoZapisu + tekst.toString()};
}

Real WartoscLiczby(QStringView tekst, QChar tysiecy) {
    if (tekst == u"PI")
        return std::numbers::pi_v<Real>;
    // The length includes separators, as they have not been dropped yet.
    if (tekst.size() > maxDlugoscLiczby)
        throw BladObliczen{"zbyt długa liczba: " + tekst.toString()};

    const qsizetype przecinek = MiejscePrzecinka(tekst, tysiecy);
    QString cyfry;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        // Only the chosen mark survives, as a point: "1.234.567,89" becomes "1234567.89". The
        // second test also drops a thousands separator that is neither comma nor point.
        if (i == przecinek)
            cyfry += '.';
        else if (!JestPrzecinkiem(tekst[i]) && tekst[i] != tysiecy)
            cyfry += tekst[i];
    }
    const platform::ParsedReal liczba = platform::ParseReal(cyfry);
    if (liczba.ErrorPosition != 0)
        throw ToNieLiczba(tekst);
    return liczba.Value;
}

/// Evaluates a tidied formula while reading it:
///     suma    = iloczyn { ("+" | "-") iloczyn }
///     iloczyn = czynnik { ("*" | "/") czynnik }
///     czynnik = ("+" | "-") czynnik | [funkcja] "(" suma ")" | liczba
class Czytnik {
public:
    // Keeps only a view, so the string behind the formula must outlive the reader.
    Czytnik(QStringView wzor, QChar tysiecy) : reszta_(wzor), tysiecy_(tysiecy) {}

    Real Calosc() {
        const Real wynik = Suma();
        // Equal bracket counts don't prove correct order: "2)(3" passes that check and is stopped
        // here by the ")(3" left over.
        if (!reszta_.isEmpty())
            throw BladObliczen{bladSkladni};
        return wynik;
    }

private:
    // Joins from the left, so 10-3-2 is 5. Products are finished inside Iloczyn before a sum uses
    // them.
    Real Suma() {
        for (Real wynik = Iloczyn();;) {
            if (Pobierz('+'))
                wynik = Dzialanie(wynik + Iloczyn());
            else if (Pobierz('-'))
                wynik = Dzialanie(wynik - Iloczyn());
            else
                return wynik;
        }
    }

    Real Iloczyn() {
        for (Real wynik = Czynnik();;) {
            if (Pobierz('*'))
                wynik = Dzialanie(wynik * Czynnik());
            else if (Pobierz('/'))
                wynik = Dzialanie(wynik / Dzielnik());
            else
                return wynik;
        }
    }

    Real Dzielnik() {
        const Real dzielnik = Czynnik();
        // Tested before dividing, or the infinite quotient would be reported as a result that is
        // too large.
        if (dzielnik == 0)
            throw BladObliczen{"dzielenie przez zero"};
        return dzielnik;
    }

    // A sign applies to the factor right after it, so "2*-3" is accepted and gives -6.
    Real Czynnik() {
        if (Pobierz('+'))
            return Dzialanie(Czynnik());
        if (Pobierz('-'))
            return Dzialanie(-Czynnik());

        // The word may be empty, as before a plain bracket. What follows decides its meaning: with
        // "(" it must name a function, otherwise it is a number.
        const QStringView slowo = PobierzSlowo();
        if (!Pobierz('(')) {
            // An operand is missing, as in "12+*3", "100*" or "SQR()": reading it as 0 would give a number.
            if (slowo.isEmpty())
                throw BladObliczen{bladSkladni};
            return WartoscLiczby(slowo, tysiecy_);
        }
        const Funkcja funkcja = ZnajdzFunkcje(slowo);
        // "2(3)" ends here as well, since "2" is no function; multiplication must be written out.
        if (!funkcja && !slowo.isEmpty())
            throw ToNieLiczba(slowo.toString() + '(');
        const Real argument = Suma();
        if (!Pobierz(')'))
            throw BladObliczen{bladSkladni};
        return funkcja ? Dzialanie(funkcja(argument)) : argument;
    }

    /// Every operation's result passes through here.
    Real Dzialanie(Real wynik) {
        // The "0+" put before each formula uses one of the 80, leaving 79 for what was typed.
        if (++dzialan_ > maxDzialan)
            throw BladObliczen{"wzór zawiera zbyt wiele działań"};
        // Checked at each step, because a later one could hide the overflow: ARCTAN of infinity is
        // finite.
        if (!std::isfinite(wynik))
            throw BladObliczen{bladZakresuWyniku};
        return wynik;
    }

    bool Pobierz(QChar znak) {
        // An empty rest starts with nothing, so this answers false at the end of the formula and
        // consumes nothing.
        const bool jest = reszta_.startsWith(znak);
        reszta_ = reszta_.sliced(jest ? 1 : 0);
        return jest;
    }

    QStringView PobierzSlowo() {
        const auto koniec = std::ranges::find_if(reszta_, [](QChar znak) { return JestWsrod(znak, u"+-*/()"); });
        const QStringView slowo(reszta_.begin(), koniec);
        reszta_ = reszta_.sliced(slowo.size());
        return slowo;
    }

    QStringView reszta_;
    QChar tysiecy_;
    int dzialan_ = 0;
};

/// Forgives an operator struck twice.
QString BezPowtorzen(QString wzor) {
    // Only equal neighbours merge, so "5--3" becomes "5-3", while "5- -3" keeps both signs because
    // blanks are removed later. The inner loop repeats for longer runs such as "+++".
    for (const QChar znak : QStringView(u"*+-/")) {
        const QString podwojony(2, znak);
        while (wzor.contains(podwojony))
            wzor.replace(podwojony, znak);
    }
    return wzor;
}

// The front stops at a digit, an opening bracket or a minus, the back at a digit or a closing
// bracket. Text with none of these ends empty, which the caller rejects.
QString BezOtoczenia(QString wzor) {
    while (!wzor.isEmpty() && !JestCyfra(wzor.front()) && !JestWsrod(wzor.front(), u"([{-"))
        wzor.remove(0, 1);
    while (!wzor.isEmpty() && !JestCyfra(wzor.back()) && !JestWsrod(wzor.back(), u")]}"))
        wzor.chop(1);
    return wzor;
}

/// Bank statements group digits with a no-break space or a tab; either counts as a blank.
QString ZwykleOdstepy(QString wzor) {
    return wzor.replace(u'\t', u' ').replace(u'\u00A0', u' ');
}

QString Uporzadkuj(const QString& tekst, bool przytnij) {
    if (tekst.size() > maxDlugoscWzoru)
        throw BladObliczen{"wzór jest zbyt długi"};
    // The dash goes first, or it would swallow the minus of "100,--20".
    QString wzor = BezPowtorzen(platform::WithoutDash(ZwykleOdstepy(tekst), '.'));
    if (wzor.contains("[]") || wzor.contains("{}") || wzor.contains("()"))
        throw BladObliczen{bladSkladni};
    if (przytnij)
        wzor = BezOtoczenia(wzor);
    if (wzor.isEmpty() || (wzor.size() == 1 && !JestCyfra(wzor.front())))
        throw BladObliczen{"Błędny zapis: " + tekst};

    // Removing blanks joins "1 000" into one number. All bracket kinds become round, so "[2+3)"
    // counts as a pair.
    wzor = wzor.remove(' ').toUpper().replace('[', '(').replace('{', '(').replace(']', ')').replace('}', ')');
    if (wzor.count('(') != wzor.count(')'))
        throw BladObliczen{"niezgodna ilość nawiasów otwierających i zamykających"};
    return wzor;
}

} // namespace

Real WartoscWyrazenia(const QString& tekst, bool przytnij, platform::Separators separatory) {
    // Adding to zero costs one operation, and no result is ever a negative zero.
    const QString wzor = "0+" + Uporzadkuj(tekst, przytnij);
    // The reader looks into wzor, which therefore has to be a named local and not a temporary.
    return Czytnik(wzor, separatory.Thousands).Calosc();
}

} // namespace wzory
