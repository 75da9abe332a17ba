#include "launch.h"

#include "tests/support/sandbox.h"

#include <QProcess>

#include <stdexcept>

namespace {

/// The first starts greet the person.
constexpr int firstStarts = 5;
constexpr int repeats = 40;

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
        const Report real = Launch(program, members);
        const Report empty = Launch(BuildPath("bench/bench_empty_window"), 0);
        ratios.Start.Add(real.Started, empty.Started);
        ratios.WholeStart.Add(real.Settled, empty.Started);
        ratios.Opening.Add(real.Opening, empty.Started);
        ratios.Memory.Add(real.PeakMegabytes, empty.PeakMegabytes);
    }
    return ratios;
}
