#include "launch.h"

#include "tests/support/sandbox.h"

#include <QProcess>

#include <algorithm>
#include <stdexcept>

namespace {

/// The first starts greet the person.
constexpr int firstStarts = 5;
constexpr int repeats = 20;
/// Of each process in a turn; the least time of each counts.
constexpr int runsPerTurn = 5;

Report Launch(const QString& program, int windows) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", BuildPath("bench/libbench_probe.so"));
    QProcess process;
    process.setProcessEnvironment(environment);

    const Times launched{.Clock = ClockMilliseconds()};
    process.start(program);
    Report report;
    if (!process.waitForFinished() || process.read(reinterpret_cast<char*>(&report), sizeof report) != sizeof report ||
        report.Windows != windows)
        throw std::runtime_error(program.toStdString() + " did not show its windows");
    report.Started = report.Started - launched;
    report.Settled = report.Settled - launched;
    return report;
}

Times Least(const Times& one, const Times& other) {
    return {std::min(one.Processor, other.Processor), std::min(one.Clock, other.Clock)};
}

/// Each time the least of the runs': whatever the machine does beside a process only ever adds to its time, and a
/// busy machine slows one run of a process now and spares the next.
Report Least(const Report& one, const Report& other) {
    return {.Started = Least(one.Started, other.Started),
            .Settled = Least(one.Settled, other.Settled),
            .Opening = Least(one.Opening, other.Opening),
            .PeakMegabytes = std::min(one.PeakMegabytes, other.PeakMegabytes),
            .Windows = one.Windows};
}

} // namespace

void TimeRatio::Add(Times work, Times yardstick) {
    Processor.Add(work.Processor, yardstick.Processor);
    Clock.Add(work.Clock, yardstick.Clock);
}

LaunchRatios MeasureLaunches(const QString& program, int members) {
    for (int start = 0; start < firstStarts; ++start)
        Launch(program, members);

    LaunchRatios ratios;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        Report real = Launch(program, members);
        Report empty = Launch(BuildPath("bench/bench_empty_window"), 0);
        for (int run = 1; run < runsPerTurn; ++run) {
            real = Least(real, Launch(program, members));
            empty = Least(empty, Launch(BuildPath("bench/bench_empty_window"), 0));
        }
        ratios.Start.Add(real.Started, empty.Started);
        ratios.WholeStart.Add(real.Settled, empty.Started);
        ratios.Opening.Add(real.Opening, empty.Started);
        ratios.Memory.Add(real.PeakMegabytes, empty.PeakMegabytes);
    }
    return ratios;
}
