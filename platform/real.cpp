/*
 * Converts decimal text to Real and back, and edits the written form for people. FormatReal takes
 * its digits from ScaledDigits and adds the point and the sign; RoundReal sends a value through
 * FormatReal and ParseReal, so it equals the number that is printed. The other functions work on
 * text alone, and WithSeparators relies on the "." that FormatReal writes.
 */
#include "platform/real.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace platform {
namespace {

constexpr int significantDigits = 18;

/// The magnitude times ten to the power of `decimals`, rounded to a whole number and written in digits.
std::string ScaledDigits(Real magnitude, int decimals) {
    // The last byte is kept from to_chars and stays zero, which ends the text.
    std::array<char, 40> buffer{};
    std::to_chars(buffer.data(), &buffer.back(), magnitude, std::chars_format::scientific, significantDigits - 1);
    std::string digits(buffer.data()); // d.ddde+xx
    // How many digits the result has. 2.675 with 2 decimals has exponent 0, so "267" stays and the
    // "5" behind it rounds it up to "268".
    const int wanted = std::stoi(digits.substr(digits.find('e') + 1)) + 1 + decimals;
    // Too small to round up. With exactly 0 wanted the first digit still decides: 0.005 with 2
    // decimals gives "1".
    if (wanted < 0)
        return {};
    digits.erase(1, 1).resize(significantDigits);

    const bool roundUp = wanted < significantDigits && digits[wanted] >= '5';
    digits.resize(wanted, '0');
    if (!roundUp)
        return digits;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return digits;
        }
        *digit = '0';
    }
    // The carry ran through every digit: 9.996 with 2 decimals goes from "999" to "000" and ends
    // as "1000".
    return '1' + digits;
}

} // namespace

ParsedReal ParseReal(QStringView text) {
    qsizetype at = 0;
    const auto skipOneOf = [&](QStringView characters) {
        const bool found = at < text.size() && characters.contains(text[at]);
        at += found ? 1 : 0;
        return found;
    };
    const auto skipAll = [&](QStringView characters) {
        const qsizetype start = at;
        while (skipOneOf(characters)) {
        }
        return at > start;
    };
    const auto skipDigits = [&] { return skipAll(u"0123456789"); };
    const auto wrong = [&] { return ParsedReal{0, static_cast<int>(at) + 1}; };

    skipAll(u" ");
    const bool negative = !skipOneOf(u"+") && skipOneOf(u"-");
    const qsizetype start = at;
    const bool wholePart = skipDigits();
    const bool fraction = skipOneOf(u".") && skipDigits();
    if (!wholePart && !fraction)
        return wrong();
    if (skipOneOf(u"Ee")) {
        skipOneOf(u"+-");
        if (!skipDigits())
            return wrong();
    }
    if (at < text.size())
        return wrong();

    // from_chars accepts no "+", so the number is taken from behind its sign.
    const QByteArray number = text.sliced(start).toLatin1();
    Real value = 0;
    if (std::from_chars(number.begin(), number.end(), value).ec != std::errc())
        return wrong();
    return {negative ? -value : value};
}

QString FormatReal(Real value, int decimals) {
    if (!std::isfinite(value))
        return {};
    decimals = std::max(decimals, 0);
    const std::string digits = ScaledDigits(std::fabs(value), decimals);
    // Zeros in front ensure a digit before the point: 0.05 comes as "5", is filled to "005" and
    // becomes "0.05".
    QString text = QString::fromStdString(digits).rightJustified(decimals + 1, '0');
    if (decimals > 0)
        text.insert(text.size() - decimals, '.');
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return value < 0 && !zero ? '-' + text : text;
}

Real RoundReal(Real value, int decimals) {
    return ParseReal(FormatReal(value, decimals)).Value;
}

// The text needs a point: "12.00" becomes "12", but "100" would become "1".
QString WithoutClosingZeros(QString text, QChar point) {
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith(point))
        text.chop(1);
    return text;
}

QString WithSeparators(QString text, QChar decimal, QChar thousands) {
    constexpr qsizetype digitsInGroup = 3;
    const qsizetype firstDigit = text.startsWith('-') ? 1 : 0;
    const qsizetype point = text.contains('.') ? text.indexOf('.') : text.size();
    text.replace('.', decimal);
    // From right to left, so that places still to come do not shift: "-1234567.89" has its point
    // at 8 and gets separators at 5 and 2.
    for (qsizetype at = point - digitsInGroup; !thousands.isNull() && at > firstDigit; at -= digitsInGroup)
        text.insert(at, thousands);
    return text;
}

QString WithoutDash(QString amount, QChar decimal) {
    // The search starts at 1 because a leading "-" is the sign.
    for (qsizetype at = amount.indexOf('-', 1); at > 0; at = amount.indexOf('-', at + 1)) {
        const QStringView rest = QStringView(amount).sliced(at + 1).trimmed();
        if ((amount[at - 1] == ',' || amount[at - 1] == decimal) && (rest.isEmpty() || !rest.front().isDigit()))
            amount.remove(--at, 2);
    }
    return amount;
}

} // namespace platform
