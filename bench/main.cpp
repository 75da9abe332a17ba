// Prints the program's speed and size beside their limits; README.md says how each is measured.

#include "drawing.h"
#include "formdoc/zestaw/zestaw_formul.h"
#include "launch.h"
#include "recalculation.h"
#include "tests/scenario_runner/scenario_player.h"
#include "tests/support/sandbox.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

// Prints the header when constructed, then a row for each measurement. Judge also remembers
// whether a limit was missed, which decides the program's exit code.
class Table {
public:
    Table() { std::printf("%-52s %5s %11s %10s %10s  %s\n", "", "ratio", "quartiles", "work", "yardstick", "limit"); }

    void Judge(const char* work, const Ratio& ratio, int limit, const char* unit = "ms") {
        // The unrounded median is compared, and a ratio equal to the limit holds. With a limit of
        // 2, a ratio of 2.004 is printed as 2.00 and still marked as missed.
        const bool holds = ratio.Value() <= limit;
        // One miss keeps this false, whatever later rows bring.
        AllHold &= holds;
        Print(work, ratio, unit, QString("%1 %2 %3").arg(limit).arg(holds ? "ok    " : "MISSED", ratio.Subject()));
    }

    // Static and without effect on AllHold, so figures that have no limit can be printed through
    // it too.
    static void Print(const char* work, const Ratio& ratio, const char* unit = "ms", const QString& verdict = {}) {
        std::printf("%-52s %5.2f %5.2f-%-5.2f %7.2f %s %7.2f %s  %s\n", work, ratio.Value(), ratio.Low(), ratio.High(),
                    ratio.Work(), unit, ratio.Yardstick(), unit, qUtf8Printable(verdict));
    }

    bool AllHold = true;
};

/// Leaves the set saved and open.
TZestawFormul& FillInJointReturn(ScenarioPlayer& player) {
    const ScenarioFile scenario = ReadScenarioFile(SourcePath("tests/returns/every-annex.txt")).value();
    // Plays only the first case of the scenario.
    for (const Step& step : scenario.Cases.first())
        player.Take(step);
    return *ListaZestawow().first();
}

// Measures drawing inside this process first, then whole launches. The inner block ends the page
// and the player before the launches begin; the member count is declared outside it because the
// launches need it.
bool MeasureAll() {
    const InstalledProgram program;
    Table table;
    int members = 0;
    {
        ScenarioPlayer player(program.Path());
        TZestawFormul& set = FillInJointReturn(player);
        // Each launch must report exactly this many visible windows, or MeasureLaunches throws.
        members = set.IleOtwartych();
        FullestPage page(program.Path());
        table.Judge("one typed amount / one page drawing", MeasureTypedAmount(set, page), 2);
        table.Judge("drawing the fullest page / plain QPainter", page.Measure(), 2);
        table.Judge("the page with one value of 200 000 chars / as it is", page.MeasureLongValue(), 2);
    }
    const LaunchRatios launches = MeasureLaunches(program.Path("VEXA2000"), members);
    // Limits on launches apply to processor time, which waiting for the disk does not add to.
    // Clock times are only printed, further down.
    table.Judge("start to the open dialog / an empty window's start", launches.Start.Processor, 2);
    table.Judge("opening the saved set / an empty window's start", launches.Opening.Processor, 3);
    table.Judge("peak memory with the set open / an empty window's", launches.Memory, 3, "MB");

    std::puts("\nWithout a limit:");
    Table::Print("the start with the slip and greeting that follow", launches.WholeStart.Processor);
    Table::Print("the start, by the clock", launches.Start.Clock);
    Table::Print("the opening, by the clock", launches.Opening.Clock);
    return table.AllHold;
}

} // namespace

int main(int argc, char** argv) {
    // Declared before the application, so it is set up earlier and destroyed later.
    const PrivateHome home;
    // Must come before the application is constructed, since Qt chooses its platform plugin then.
    // A value that is already set wins. The launched processes copy this environment, so they run
    // on the same platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + SourcePath("bench/screen.json")).toLocal8Bit());
    const QGuiApplication application(argc, argv);
    try {
        // A missed limit gives the same exit code as a measurement that threw.
        return MeasureAll() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const Mismatch& mismatch) {
        qCritical().noquote() << "expected" << mismatch.Expected << "but got" << mismatch.Got;
    } catch (const std::exception& error) {
        qCritical() << error.what();
    }
    return EXIT_FAILURE;
}
