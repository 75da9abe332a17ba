// A form's rules must not care in which order a person fills it in: the values that a whole return leaves behind are
// the same whether it was typed from the top, from the bottom or at random. A rule that reaches back to an earlier
// field which the program was not told of leaves that field stale in some order.

#include "tests/scenario_runner/scenario_player.h"
#include "tests/support/sandbox.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct SampleReturn {
    const char* File;
    int Case; ///< counted from 0
    const char* Name;
    /// Steps on adjacent lines are typed together, else each goes on its own.
    bool AdjacentTogether = false;
    /// The last step, or steps typed together, come last in every order.
    bool LastStaysLast = false;
};

/// Each return with as many of its annexes as the samples have, filled in throughout.
const SampleReturn sampleReturns[] = {
    {"whole-returns.txt", 0, "Pit37WithPitOAndPitD"},
    {"whole-returns.txt", 1, "Pit37WithPitOAndPitDShownAgain"},
    {"whole-returns.txt", 2, "Pit36WithFourAnnexes"},
    {"whole-returns.txt", 3, "Pit36WithBothSpousesAnnexes"},
    {"every-annex.txt", 0, "Pit36WithEveryAnnex"},
    {"whole-lump-sum.txt", 0, "Pit28WithFiveAnnexes"},
    {"whole-lump-sum.txt", 1, "Pit28WithSixAnnexes"},
    {"../order/samples.txt", 0, "Pit37OfACoupleWithoutAnnexes", true, true},
    {"../order/samples.txt", 1, "Pit37WithDeductionsInPlaceOfPitO", true, false},
    {"../order/samples.txt", 2, "Pit37WithTheSpousesNipInPitD", true, false},
    {"../order/samples.txt", 3, "Pit37WithTheSpousesDonationInPitO", true, false},
    {"../order/samples.txt", 4, "Pit36OfACoupleWithoutAnnexes", true, true},
    {"../order/samples.txt", 5, "Pit36WithAnAddressForLetters", true, true},
    {"../order/samples.txt", 6, "Pit36WithIncomeInPlaceOfPitM", true, false},
    {"../order/samples.txt", 7, "Pit36WithDeductionsInPlaceOfPitO", true, false},
    {"../order/samples.txt", 8, "Pit36WithHousingInPlaceOfPitD", true, false},
    {"../order/samples.txt", 9, "Pit36WithTheSpousesNipInPitD", true, false},
    {"../order/samples.txt", 10, "Pit36WithTheSpousesPitCAndPitM", true, false},
    {"../order/samples.txt", 11, "Pit28WithItsYearEmptied", true, false},
    {"../order/samples.txt", 12, "Pit28WithoutTheAuxiliaryPart", true, false},
    {"../order/samples.txt", 13, "Pit28BWithTheTaxpayersPart", true, false},
    {"../order/samples.txt", 14, "Pit28BWithTheTaxpayersPartAtARate", true, false},
    {"../order/samples.txt", 15, "Pit37BecomingJointAfterPitD", true, false},
    {"../order/samples.txt", 16, "Pit28WithItsPitDPartEmptied", true, false},
    {"../order/samples.txt", 17, "Pit28WithTheSpousesShareInPitD", true, false},
    {"../order/samples.txt", 18, "PitOWithItsYearEmptied", true, false},
    {"../order/samples.txt", 19, "PitOWithADeductionAboveItsLimit", true, false},
};

constexpr quint32 seeds[] = {1, 2, 3};

bool IsInput(const Step& step) {
    return step.Command == "type" || step.Command == "tick" || step.Command == "untick";
}

/// Steps that are typed one right after the other.
using Block = QList<Step>;

/// The set to open and what is typed into it, up to the first step that leaves the set.
struct Inputs {
    Step Open;
    Block Options; ///< chosen right after opening, in every order
    QList<Block> Blocks;
    Block Last; ///< typed last in every order
};

Inputs InputsOf(const SampleReturn& sample) {
    const std::optional<ScenarioFile> file = ReadScenarioFile(SourcePath(QString("tests/returns/") + sample.File));
    if (!file || sample.Case >= file->Cases.size())
        throw std::runtime_error("no such sample");
    Inputs inputs;
    for (const Step& step : file->Cases[sample.Case]) {
        if (step.Command == "open" && inputs.Open.Command.isEmpty())
            inputs.Open = step;
        else if (step.Command == "reopen" || step.Command == "open")
            break;
        else if (step.Command == "auxiliary")
            inputs.Options << step;
        else if (!IsInput(step))
            continue;
        else if (sample.AdjacentTogether && !inputs.Blocks.isEmpty() &&
                 inputs.Blocks.last().last().Line + 1 == step.Line)
            inputs.Blocks.last() << step;
        else
            inputs.Blocks << Block{step};
    }
    if (sample.LastStaysLast && !inputs.Blocks.isEmpty())
        inputs.Last = inputs.Blocks.takeLast();
    return inputs;
}

/// The lines that only one of the two has, marked by whose they are; empty when both are the same.
std::string Difference(const QStringList& expected, const QStringList& got) {
    QStringList lines;
    for (const QString& line : expected) {
        if (!got.contains(line))
            lines << "  in form order: " + line;
    }
    for (const QString& line : got) {
        if (!expected.contains(line))
            lines << "  now:           " + line;
    }
    return lines.join('\n').toStdString();
}

class TypedInAnyOrder : public testing::TestWithParam<SampleReturn> {
protected:
    /// What the set holds after these steps, in this order.
    QStringList Typed(const QList<Block>& blocks) {
        ScenarioPlayer player(program_.Path());
        player.Take(inputs_.Open);
        for (const Block& block : QList<Block>{inputs_.Options} + blocks + QList<Block>{inputs_.Last}) {
            for (const Step& step : block)
                player.Take(step);
        }
        return player.StoredValues();
    }

    /// By the place of each block's first field.
    QList<Block> InFormOrder() {
        ScenarioPlayer player(program_.Path());
        player.Take(inputs_.Open);
        QList<Block> blocks = inputs_.Blocks;
        // Stable, so that a field typed twice keeps its last text.
        std::ranges::stable_sort(blocks, {},
                                 [&](const Block& block) { return player.PlaceInForm(block.first().Arguments); });
        return blocks;
    }

    const InstalledProgram program_;
    const Inputs inputs_ = InputsOf(GetParam());
};

TEST_P(TypedInAnyOrder, LeavesTheSameValues) {
    const QList<Block> forward = InFormOrder();
    ASSERT_FALSE(forward.isEmpty());
    const QStringList expected = Typed(forward);

    QList<Block> backward = forward;
    std::ranges::reverse(backward);
    EXPECT_EQ(Difference(expected, Typed(backward)), "") << "typed from the last field to the first";

    for (const quint32 seed : seeds) {
        QList<Block> shuffled = forward;
        QRandomGenerator random(seed);
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        EXPECT_EQ(Difference(expected, Typed(shuffled)), "") << "typed in the random order of seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, TypedInAnyOrder, testing::ValuesIn(sampleReturns),
                         [](const testing::TestParamInfo<SampleReturn>& info) { return info.param.Name; });

} // namespace
