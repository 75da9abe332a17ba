// Runs scenario files; README.md describes them.

#include "scenario_player.h"
#include "tests/support/sandbox.h"

#include <QGuiApplication>

#include <iostream>

namespace {

void Report(const QString& path, int line, const Mismatch& mismatch) {
    // Filling all four places in one call keeps a % sign in a path or message from being taken for
    // a placeholder.
    const QString text =
        QString("%1:%2: expected %3, got %4").arg(path, QString::number(line), mismatch.Expected, mismatch.Got);
    std::cout << text.toStdString() << std::endl;
}

/// Goes on after a failure, so that one run shows them all.
bool RunCase(const QString& path, const ScenarioCase& steps) {
    // Each case gets a home and program directory of its own, so nothing saved by one case reaches
    // the next. The player is declared after them and therefore ends before they do.
    const PrivateHome home;
    const InstalledProgram program;
    ScenarioPlayer player(program.Path());
    bool passed = true;
    for (const Step& step : steps) {
        try {
            player.Take(step);
            // Only a step without an exception gets past the line below that marks the case as
            // failed.
            continue;
        } catch (const Mismatch& mismatch) {
            Report(path, step.Line, mismatch);
        } catch (const std::exception& error) {
            Report(path, step.Line, {"no exception", error.what()});
        }
        passed = false;
    }
    return passed;
}

struct Tally {
    int Passed = 0;
    int Failed = 0;
    bool FaultyFile = false;

    void RunFile(const QString& path) {
        const std::optional<ScenarioFile> scenario = ReadScenarioFile(path);
        if (!scenario || scenario->Cases.isEmpty()) {
            Report(path, 0, {"a case", scenario ? "none" : "a file that cannot be read"});
            FaultyFile = true;
            return;
        }
        for (const Step& step : scenario->StepsOutsideCases) {
            Report(path, step.Line, {"a case", '"' + step.Command + '"'});
            FaultyFile = true;
        }
        for (const ScenarioCase& steps : scenario->Cases)
            ++(RunCase(path, steps) ? Passed : Failed);
    }
};

} // namespace

int main(int argc, char** argv) {
    const PrivateHome home;
    // Qt chooses its platform plugin while the application object is built, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Pages are really drawn, which takes fonts.
    const QGuiApplication application(argc, argv);

    Tally tally;
    for (const QString& path : QGuiApplication::arguments().mid(1))
        tally.RunFile(path);
    std::cout << tally.Passed << " passed, " << tally.Failed << " failed" << std::endl;
    // At least one case must have passed, so a run without file arguments ends in failure.
    return tally.Passed > 0 && tally.Failed == 0 && !tally.FaultyFile ? EXIT_SUCCESS : EXIT_FAILURE;
}
