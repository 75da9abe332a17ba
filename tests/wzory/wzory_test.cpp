/*
 * Checks the formula evaluator and the spelling of amounts in Polish words. Most formula tests
 * pass a table to ExpectResults, where Evaluate turns a number or an error message into one
 * comparable text. The evaluator keeps state between calls: the last error, which TEKSTBLEDU
 * reads, and the separators, which SEPARATORY sets. A test that changes the separators therefore
 * has to put them back.
 */
#include "wzory/wzory.h"

#include "arvlib/core/obliczanie_wzorow.h"
#include "platform/library.h"
#include "platform/profile.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace {

/// The result with up to nine decimals, or the error text.
QString Evaluate(const QString& formula, bool trim = false) {
    const Real result = OBLICZWYRAZENIE(&formula, trim);
    // Has to be asked right after the evaluation, because the next one replaces the error. An
    // answer other than 0 means that there is an error, and the result must then be 0.
    if (QString error; TEKSTBLEDU(&error, 256) != 0) {
        EXPECT_EQ(result, 0) << formula.toStdString();
        return error;
    }
    // Rounding hides the last binary digits, so that SIN(PI/6)+COS(0) compares equal to "1.5".
    return QString::number(static_cast<double>(platform::RoundReal(result, 9)), 'g', 15);
}

void ExpectResults(const std::vector<std::pair<QString, QString>>& cases) {
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(Evaluate(formula), expected) << formula.toStdString();
}

// Operators of equal rank go from left to right and a sign belongs to the number after it:
// "8/-2*3" is -4 times 3, so -12.
TEST(Formula, FollowsTheRulesOfArithmetic) {
    ExpectResults({{"2+3*4", "14"},
                   {"12/3*2", "8"},
                   {"12/3/2", "2"},
                   {"10-2-3", "5"},
                   {"-5", "-5"},
                   {"2*-3", "-6"},
                   {"8/-2*3", "-12"},
                   {"2-(-3)", "5"},
                   {"(2500,50-300)/2", "1100.25"},
                   {"{[1+2]*(3+4)}*2", "42"}});
}

// Repeated operators count as one, so "5--3" is 2 and not 8. A ",-" after an amount stands for no
// decimals: "100,--20,-" is 100 minus 20. When a comma follows, a dot only groups digits, as in
// "1.234,50"; alone, as in "1.5", it is the decimal point.
TEST(Formula, ForgivesHowPeopleType) {
    ExpectResults({{"--5", "-5"},
                   {"5--3", "2"},
                   {"2***3++1", "7"},
                   {"100,- + 20.-", "120"},
                   {"100,--20,-", "80"},
                   {"100,-20", "80"},
                   {"100,- 20", "80"},
                   {"1 234,50+1", "1235.5"},
                   {"1.234,50", "1234.5"},
                   {"1.5+,5", "2"},
                   // Digits grouped as bank statements group them.
                   {"1\u00A0234,50+1", "1235.5"},
                   {"1\t234,50\t-\u00A0100,-", "1134.5"}});
}

// Halves round away from zero, so -2,5 becomes -3, and INT001(1,005) must give 1.01 although
// binary cannot hold 1.005 exactly. The step of plain INT grows with the amount: 1234 goes to the
// nearest 50, 57340 to the nearest 100 and 123456 to the nearest 1000.
TEST(Formula, HasFunctions) {
    ExpectResults(
        {{"sqrt(sqr(3)+SQR(4))", "5"}, {"INT1(2,5)", "3"},          {"INT1(-2,5)", "-3"},    {"INT01(0,25)", "0.3"},
         {"INT001(1,005)", "1.01"},    {"INT001(2,675)", "2.68"},   {"INT10(15)", "20"},     {"INT100(149)", "100"},
         {"INT1000(1500)", "2000"},    {"INT(995)", "1000"},        {"INT(-19)", "-10"},     {"INT(1220)", "1200"},
         {"INT(1234)", "1250"},        {"INT(1275)", "1300"},       {"INT(57340)", "57300"}, {"INT(123456)", "123000"},
         {"INT(2E10)", "0"},           {"SIN(PI/6)+COS(0)", "1.5"}, {"TAN(ARCTAN(3))", "3"}, {"LN(EXP(2))", "2"}});
}

// The message about brackets depends on their number alone: "(1+2" gets it, while ")1+2(" and
// "2*(}" have as many opening as closing ones and count as syntax errors. An unknown name comes
// back in capitals, and "2(3)" is taken for such a name. The space that ends the SQR message is
// part of the expected text.
TEST(Formula, SaysWhatIsWrong) {
    ExpectResults({{"(1+2", "niezgodna ilość nawiasów otwierających i zamykających"},
                   {"2*()", "Wystąpił błąd w składni wzoru"},
                   {"100*( )+5", "Wystąpił błąd w składni wzoru"},
                   {"2*(}", "Wystąpił błąd w składni wzoru"},
                   {"5+[)", "Wystąpił błąd w składni wzoru"},
                   {"SQR( )", "Wystąpił błąd w składni wzoru"},
                   {"12+*3", "Wystąpił błąd w składni wzoru"},
                   {"100*", "Wystąpił błąd w składni wzoru"},
                   {"5+", "Wystąpił błąd w składni wzoru"},
                   {"-(2-)", "Wystąpił błąd w składni wzoru"},
                   {")1+2(", "Wystąpił błąd w składni wzoru"},
                   {"(1+2)3", "Wystąpił błąd w składni wzoru"},
                   {"2(3)", "xxx_2("},
                   {"abc", "xxx_ABC"},
                   {"+", "Błędny zapis: +"},
                   {"1/(2-2)", "dzielenie przez zero"},
                   {"SQRT(-4)", "przekroczenie zakresu: 0 <= argument funkcji SQRT"},
                   {"SQR(2E19)", "przekroczenie zakresu: -13e18 <= argument funkcji SQR <= 13e18 "},
                   {"EXP(89)", "przekroczenie zakresu: -88 <= argument funkcji EXP <= 88"},
                   {"LN(0)", "przekroczenie zakresu: 1e-6 <= argument funkcji LN <= 1.7e38"},
                   {"TAN(2E12)", "przekroczenie zakresu: -1.7e12 <= argument funkcji TAN <= 1.7e12"}});
}

// Pins both sides of the limit on operations: 79 additions still give 80, and one more is refused.
// Leading zeros count towards the length of a number, so a long row of them before 123 is refused
// despite the small value. The last product would be 1E8000, beyond even an 80-bit long double.
TEST(Formula, GivesAnErrorRatherThanAWrongNumberAtItsLimits) {
    ExpectResults({{"1" + QString("+1").repeated(79), "80"},
                   {"1" + QString("+1").repeated(80), "wzór zawiera zbyt wiele działań"},
                   {"00000000000000000012", "12"},
                   {"000000000000000000123", "zbyt długa liczba: 000000000000000000123"},
                   {"1" + QString(255, ' ') + "+1", "wzór jest zbyt długi"},
                   {"1E4000*1E4000", "przekroczenie zakresu: wynik jest zbyt duży"}});
}

// With the dot as thousands separator "1.234" is 1234, yet the last dot of "1.234.5" still starts
// the decimals, as no group of three digits follows it.
TEST(Formula, ReadsADotAsThousandsWhenTheProfileSaysSo) {
    ASSERT_TRUE(platform::WriteProfile("Intl", "sThousand", "."));
    const platform::Separators separators = platform::ProfileSeparators();
    SEPARATORY(separators.Decimal, separators.Thousands);
    ExpectResults({{"1.234", "1234"}, {"1.234,50", "1234.5"}, {"1.234.5", "1234.5"}, {"0,125", "0.125"}});
    // The separators outlast the test; left as they were, they would change how later formulas
    // with a dot are read.
    SEPARATORY(',', ' ');
}

TEST(Formula, TrimsOnRequestAndOffersAShortResult) {
    EXPECT_EQ(OBLICZWZOR("razem 2+2 zł"), 4);
    // Trimming removes the words around a formula. With nothing left to calculate, the error
    // quotes the text as typed, where the untrimmed call answers "xxx_ABC".
    EXPECT_EQ(Evaluate("abc", true), "Błędny zapis: abc");

    const QString third = "1/3";
    EXPECT_EQ(OBLICZWZOR3(&third), 1.0L / 3);
    // One third rounded to 40 significant bits. The digits of 1/3 repeat as A in hexadecimal, and
    // rounding up makes the last one B.
    EXPECT_EQ(OBLICZWZOR2(&third), std::ldexp(0xAA'AAAA'AAABp0L, -41));
}

TEST(Formula, KeepsItsErrorUntilTheNextEvaluation) {
    Evaluate("1/0");
    // A null formula gives 0 and leaves the earlier error in place, as the checks below show.
    EXPECT_EQ(OBLICZWZOR3(nullptr), 0);
    QString text;
    // A limit of 5 yields four characters and the answer 5. Reading does not clear the error, so
    // BladWzoru still returns it in full; the next successful evaluation clears it.
    EXPECT_EQ(TEKSTBLEDU(&text, 5), 5);
    EXPECT_EQ(text, "dzie");
    EXPECT_EQ(BladWzoru(), "dzielenie przez zero");
    Evaluate("1");
    EXPECT_EQ(TEKSTBLEDU(&text, 5), 0);
}

TEST(Formula, IsALibraryWithNamedEntries) {
    const platform::Library library(BuildPath("wzory/wzory.dll"));
    // Looks the function up by its exported name, which is spelt differently from the C++ one.
    // decltype keeps the pointer's type in step with the declaration.
    auto* const evaluate = library.Find<decltype(OBLICZWZOR)>("ObliczWzor");
    ASSERT_NE(evaluate, nullptr);
    EXPECT_EQ(evaluate("6*7"), 42);
}

// The word for thousands follows the last two digits of their count: 22 takes "tysiące", but 12,
// 21 and 112 take "tysięcy". With 0 decimals the part in "gr" is left out, and with 2 it is
// written even when it is zero.
TEST(Words, FollowPolishGrammar) {
    const std::vector<std::tuple<Real, int, QString>> cases{
        {1234.56L, 2, "jeden tysiąc dwieście trzydzieści cztery zł  pięćdziesiąt sześć gr"},
        {12, 2, "dwanaście zł  zero gr"},
        {0.05L, 2, "zero zł  pięć gr"},
        {-5, 0, "minus pięć zł"},
        {1005, 0, "jeden tysiąc pięć zł"},
        {12'000, 0, "dwanaście tysięcy zł"},
        {21'000, 0, "dwadzieścia jeden tysięcy zł"},
        {22'000, 0, "dwadzieścia dwa tysiące zł"},
        {112'000, 0, "sto dwanaście tysięcy zł"},
        {1'000'000, 0, "jeden milion zł"},
        {25'000'000, 0, "dwadzieścia pięć milionów zł"},
        {3'001'000'000'920, 0, "trzy biliony jeden miliard dziewięćset dwadzieścia zł"},
        // The "bilion" is the highest power with a word, so 10^15 - 0,01 is the largest amount in words.
        {999'999'999'999'999.99L, 2,
         "dziewięćset dziewięćdziesiąt dziewięć bilionów dziewięćset dziewięćdziesiąt dziewięć miliardów "
         "dziewięćset dziewięćdziesiąt dziewięć milionów dziewięćset dziewięćdziesiąt dziewięć tysięcy "
         "dziewięćset dziewięćdziesiąt dziewięć zł  dziewięćdziesiąt dziewięć gr"},
        {1e15L, 0, ""},
        {-2e15L, 2, ""},
        {999'999'999'999'999.999L, 2, ""}, // rounds to 10^15
        {1e100L, 0, ""}};
    // Shared by all rows, so each call has to replace the text of the one before.
    QString words;
    for (const auto& [amount, decimals, expected] : cases) {
        KONWERSJA_KWOTA_TEKST(amount, decimals, &words);
        EXPECT_EQ(words, expected);
    }

    const QString comma = ",";
    // The comma takes the place of "zł", and the null pointer leaves out the unit after the
    // decimals. One decimal makes the fraction 5 and not 50, hence "pięć".
    KONWERSJA_KWOTA_TEKST0(2.5L, 1, &comma, nullptr, &words);
    EXPECT_EQ(words, "dwa,  pięć");
}

} // namespace
