// From the launch of the installed program to its painted open dialog, against an empty Qt window with an MDI area.
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.

#include "tests/support/sandbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

/// The first starts register the modules and greet the person.
constexpr int firstStarts = 4;

// Waiting for the process to finish measures the time to the window, because the preloaded probe
// ends the program with code 0 once the named window has been painted. The clock starts just
// before the launch, so loading the program counts too. 250,000,000 ns come back as 250.0.
double MillisecondsToWindow(const QString& program, const QString& window) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", BuildPath("bench/libstart_probe.so"));
    environment.insert("START_PROBE_WINDOW", window);
    QProcess process;
    process.setProcessEnvironment(environment);

    QElapsedTimer timer;
    timer.start();
    process.start(program);
    // A timeout, a crash or a nonzero exit code throws, so no such run can enter the averages as a
    // time.
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " did not show its window");
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void StartToOpenDialog(benchmark::State& state) {
    const InstalledProgram program;
    const auto start = [&] { return MillisecondsToWindow(program.Path("VEXA2000"), "form_otworz"); };
    for (int count = 0; count < firstStarts; ++count)
        start();

    // Both programs run in turn within each iteration, so a slow spell of the machine weighs on
    // both sums.
    double programTime = 0;
    double emptyTime = 0;
    for ([[maybe_unused]] auto iteration : state) {
        programTime += start();
        emptyTime += MillisecondsToWindow(BuildPath("bench/start_empty_window"), "empty");
    }
    // The counter divides its sum by the iterations: 5000 ms over 20 gives 250. The ratio needs no
    // division, as both sums cover equally many starts.
    state.counters["start_ms"] = {programTime, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = programTime / emptyTime;
}

BENCHMARK(StartToOpenDialog)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const PrivateHome home;
    // Set before any start, since the measured programs inherit this process's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    const QCoreApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
