/*
 * Checks the layout rules of printing as plain functions, without a printer or an open form. Each
 * test hands one function small made-up input and compares the result with literal values. Paper
 * and page lengths are in tenths of a millimetre, while margins and shifts go in as millimetres.
 */
#include "formwin/print/uklad_kartki.h"

#include <gmock/gmock.h>

namespace {

const QRect extent(0, 0, 1900, 2800);

// A mode that was not set before beats the one that was: pwOryginalnyRozmiar with pwWgSkali added
// leaves pwWgSkali alone. When no mode is asked for, as with pwRamki, pwOryginalnyRozmiar comes
// in.
TEST(PrintOptions, KeepExactlyOneSizeMode) {
    const struct {
        TParamWydruku Before, Asked, After;
    } cases[] = {
        {pwWgSkali, {}, domyslneParametryWydruku},
        {pwWgSkali, pwRamki, pwRamki | pwOryginalnyRozmiar},
        {pwOryginalnyRozmiar, pwOryginalnyRozmiar | pwWgSkali, pwWgSkali},
        {pwWgSkali, pwWgSkali | pwDopasujDoKartki | pwUsunMarg, pwDopasujDoKartki},
        {{}, pwOryginalnyRozmiar | pwDopasujDoKartki | pwWgSkali, pwOryginalnyRozmiar},
    };
    for (const auto& each : cases)
        EXPECT_EQ(UzgodnijParametry(each.Asked, each.Before).toInt(), each.After.toInt()) << each.Asked.toInt();
}

TEST(PrintOptions, ACoarsePrinterGetsLighterAndThenUprightLetters) {
    using enum tFlagaDruku;
    const auto letters = [](int dotsPerInch) {
        return FlagiDrukarki(PochyleWartosci | TekstySzybkie, dotsPerInch, {}) & ~tFlagiDruku(KopiujPioro);
    };
    EXPECT_EQ(letters(300), PochyleWartosci);
    EXPECT_EQ(letters(240), PochyleWartosci | LzejszeCzcionki);
    // At 240 dots the slant still stays; one dot fewer drops it and keeps the lighter letters.
    EXPECT_EQ(letters(239), LzejszeCzcionki);
}

// Printing into a file cancels the split, a last page below the first yields the first alone, and
// a lone even page leaves the first pass empty.
TEST(PageOrder, SplitsOddAndEvenPagesOnlyWhenAsked) {
    const struct {
        int First, Last;
        TParamWydruku Options;
        QList<int> FirstPass, SecondPass;
        bool IntoAFile = false;
    } cases[] = {
        {1, 4, pwParzysteOdwrotnie, {1, 2, 3, 4}, {}},
        {1, 4, pwNajpierwNiepar, {1, 3}, {2, 4}},
        {1, 4, pwNajpierwNiepar | pwParzysteOdwrotnie, {1, 3}, {4, 2}},
        {1, 4, pwNajpierwNiepar | pwParzysteOdwrotnie, {1, 2, 3, 4}, {}, true},
        {2, 2, pwNajpierwNiepar, {}, {2}},
        {3, 0, {}, {3}, {}},
    };
    for (const auto& each : cases) {
        const tPrzebiegi passes = UlozPrzebiegi(each.First, each.Last, each.Options, each.IntoAFile);
        EXPECT_EQ(passes.Pierwszy, each.FirstPass);
        EXPECT_EQ(passes.Drugi, each.SecondPass);
    }
}

TEST(Paper, MeasuredMarginsNarrowThePrintersOwnAlongTheFormsHeight) {
    const auto printable = [](QPageLayout::Orientation orientation) {
        const QPageLayout paper(QPageSize(QPageSize::A4), orientation, {4, 4, 4, 4}, QPageLayout::Millimeter);
        return ZmierzKartke(paper, {.GornyMargines = 2, .DolnyMargines = 12}).PoleDruku;
    };
    // At the top the printer's 4 mm exceed the measured 2; at the bottom the measured 12 win: 2970
    // - 120 = 2850. Landscape has them on the left and right.
    EXPECT_EQ(printable(QPageLayout::Portrait), QRectF(QPointF(40, 40), QPointF(2060, 2850)));
    EXPECT_EQ(printable(QPageLayout::Landscape), QRectF(QPointF(40, 40), QPointF(2850, 2060)));
}

TEST(DoubleSheet, PutsEachPageOnItsHalfAndOffThePapersEdge) {
    const tStronaFormularza front{1, extent, {100, 80}, {2110, 0}};
    const tStronaFormularza back{4, extent, {70, 80}, {70, 80}};
    const tStronaFormularza lone{1, extent, {90, 90}, {90, 0}};
    const auto corners = [](const tZawartoscKartki& sheet) {
        QList<QPoint> points;
        for (const auto& page : sheet.Strony)
            points << sheet.Margines + page.Polozenie;
        return points;
    };

    // Both pages share the smaller left margin, 70, so the second lands at 70 + 2110 - 30 = 2150
    // across and 80 + 10 = 90 down.
    EXPECT_THAT(corners(UlozArkusz(back, front, {.PrzesuniecieDrugiej = {-3, 1}})),
                testing::ElementsAre(QPoint(70, 80), QPoint(2150, 90)));
    EXPECT_THAT(corners(UlozArkusz({}, front, {})), testing::ElementsAre(QPoint(2210, 80)));
    EXPECT_THAT(corners(UlozArkusz(lone, {}, {})), testing::ElementsAre(QPoint(90, 90)));
}

} // namespace
