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
};

/// Each return with as many of its annexes as the samples have, filled in throughout.
const SampleReturn sampleReturns[] = {
    {"whole-returns.txt", 0, "Pit37WithPitOAndPitD"}, {"whole-returns.txt", 1, "Pit37WithPitOAndPitDShownAgain"},
    {"whole-returns.txt", 2, "Pit36WithFourAnnexes"}, {"whole-returns.txt", 3, "Pit36WithBothSpousesAnnexes"},
    {"every-annex.txt", 0, "Pit36WithEveryAnnex"},    {"whole-lump-sum.txt", 0, "Pit28WithFiveAnnexes"},
    {"whole-lump-sum.txt", 1, "Pit28WithSixAnnexes"},
};

constexpr quint32 seeds[] = {1, 2, 3};

bool IsInput(const Step& step) {
    return step.Command == "type" || step.Command == "tick" || step.Command == "untick";
}

/// The set to open and what is typed into it, up to the first step that leaves the set.
struct Inputs {
    Step Open;
    QList<Step> Steps;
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
        else if (IsInput(step))
            inputs.Steps << step;
    }
    return inputs;
}

class TypedInAnyOrder : public testing::TestWithParam<SampleReturn> {
protected:
    /// What the set holds after these steps, in this order.
    QStringList Typed(const QList<Step>& steps) {
        ScenarioPlayer player(program_.Path());
        player.Take(inputs_.Open);
        for (const Step& step : steps)
            player.Take(step);
        return player.StoredValues();
    }

    QList<Step> InFormOrder() {
        ScenarioPlayer player(program_.Path());
        player.Take(inputs_.Open);
        QList<Step> steps = inputs_.Steps;
        // Stable, so that a field typed twice keeps its last text.
        std::ranges::stable_sort(steps, {}, [&](const Step& step) { return player.PlaceInForm(step.Arguments); });
        return steps;
    }

    const InstalledProgram program_;
    const Inputs inputs_ = InputsOf(GetParam());
};

TEST_P(TypedInAnyOrder, LeavesTheSameValues) {
    const QList<Step> forward = InFormOrder();
    ASSERT_FALSE(forward.isEmpty());
    const QStringList expected = Typed(forward);

    QList<Step> backward = forward;
    std::ranges::reverse(backward);
    EXPECT_EQ(Typed(backward), expected) << "typed from the last field to the first";

    for (const quint32 seed : seeds) {
        QList<Step> shuffled = forward;
        QRandomGenerator random(seed);
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        EXPECT_EQ(Typed(shuffled), expected) << "typed in the random order of seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, TypedInAnyOrder, testing::ValuesIn(sampleReturns),
                         [](const testing::TestParamInfo<SampleReturn>& info) { return info.param.Name; });

} // namespace
