/*
 * Checks the conversions between numbers, dates and their Polish text form, by tables of input and
 * expected result. Amounts pass through ZAOKRAGLIJ to KWOTANATEKST with one context that gives the
 * step, the cutting and the field to name in a message.
 */
#include "formkit/pola/wejscia.h"
#include "tests/support/message_log.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Conversions, WritesNumbers) {
    const tOpcjeZapisu grouped{.GrupujTysiace = true};
    // Width is the least length, filled with spaces on the left: "1 234,-" has 7 characters and
    // gets two. Twelve decimals lose their closing zeros, two decimals keep them.
    const struct {
        Real Number;
        int Width, Decimals;
        tOpcjeZapisu Options;
        const char* Text;
    } cases[] = {
        {1234567.5L, 0, 2, {}, "1234567,50"},
        {1234567.5L, 0, 2, grouped, "1 234 567,50"},
        {-123456, 0, 0, grouped, "-123 456"},
        {999.995L, 0, 2, grouped, "1 000,00"},
        {1234, 9, 0, {.GrupujTysiace = true, .KreskaZaZlotymi = true}, "  1 234,-"},
        {2.5L, 0, 12, {}, "2,5"},
        {300, 0, 12, {}, "300"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TRF({.Opcje = c.Options}, c.Number, c.Width, c.Decimals), c.Text);
}

TEST(Conversions, ReadsAmountsAsTheyAreTyped) {
    // The last number is 0 for a readable text, otherwise the place, counted from 1, where reading
    // stopped; the amount is then 0. In "100,-20" that is the dash, at 5. An empty text stops at
    // 1.
    const std::tuple<const char*, Real, int> cases[] = {
        {"1 234,-", 1234, 0},
        {"100,-20", 0, 5},
        {"98765432101,23", 98765432101.23L, 0},
        {",", 0, 2},
        {"12,5 %", 12.5L, 0},
        {"  -0,07", -0.07L, 0},
        {"1005.960000000", 1005.96L, 0},
        {"12zł", 0, 3},
        {"1,2,3", 0, 4},
        {"", 0, 1},
    };
    for (const auto& [text, amount, position] : cases) {
        // Starts at a value that no case expects, so success must write its 0.
        int code = -1;
        EXPECT_EQ(TEKSTNAKWOTE_A(text, code, u',', u' '), amount) << text;
        EXPECT_EQ(code, position) << text;
    }
}

TEST(Conversions, RoundsHalvesAwayFromZero) {
    // A number a hair below a half counts as the half: 0.49999999999 goes up, 0.49999999 does not.
    // Without this 1.005, which has no exact binary form, could round down. Cut drops the fraction
    // with the same leniency.
    const struct {
        Real Number, Step;
        bool Cut;
        const char* Text;
    } cases[] = {
        {2.5L, 1, false, "3,00"},
        {-2.5L, 1, false, "-3,00"},
        {0.49999999L, 1, false, "0,00"},
        {0.49999999999L, 1, false, "1,00"},
        {4700.35L, 0.1L, false, "4700,40"},
        {1.005L, 0.01L, false, "1,01"},
        {987654321.005L, 0.01L, false, "987654321,01"},
        {15, 10, false, "20,00"},
        {66.67L, 0, true, "66,00"},
        {std::nextafter(29.0L, 0.0L), 0, true, "29,00"}, // what a division may make of exactly 29 %
    };
    for (const auto& c : cases) {
        const tKontekstPol context{.Format = {.Krok = c.Step, .Obcinaj = c.Cut}};
        EXPECT_EQ(KWOTANATEKST(context, ZAOKRAGLIJ(context, c.Number)), c.Text);
    }
    // Rounding -0.2 could leave a negative zero, which might be written with a minus.
    EXPECT_FALSE(std::signbit(ZAOKRAGLIJ({.Format = {.Krok = 1}}, -0.2L)));
}

TEST(Conversions, NamesTheFieldOfANumberThatIsNone) {
    const MessageLog log;
    const tKontekstPol context{.Pole = 44, .Format = {.Krok = 1}};
    EXPECT_EQ(KWOTANATEKST(context, ZAOKRAGLIJ(context, INFINITY)), "");
    // Rounding reports first and hands the infinity on, so the writing reports it again.
    EXPECT_EQ(log.Texts, QStringList({"Błąd w funkcji \"Zaokrąglij\" 44", "Błąd zmiennoprzecinkowy \"trf\" 44"}));
}

TEST(Conversions, CutsTheDatePictureToWhatAFieldShows) {
    // The parts are bits: 1 the year, 2 the month, 4 the day, and 0x10 shortens the year to two
    // digits.
    const std::pair<int, const char*> cases[] = {{7, "dd-mm-yyyy"}, {6, "dd-mm"}, {3, "mm-yyyy"},    {5, "dd-yyyy"},
                                                 {2, "mm"},         {1, "yyyy"},  {0x17, "dd-mm-yy"}};
    for (const auto& [parts, picture] : cases)
        EXPECT_EQ(DAJFORMATDATY("dd-mm-yyyy", u'-', tSkladnikiDaty::fromInt(parts)), picture);
}
