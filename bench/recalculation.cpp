// One typed amount with all that follows from it, against opening the same set. A keystroke must fit in a frame.

#include "formdoc/program/rejestr_modulow.h"
#include "tests/support/running_program.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

/// Every annex that the return can have and that is installed.
QStringList AllAnnexes(const TFormularz& taxReturn) {
    QStringList aliases;
    for (const tCzlonekZestawu& member : ZestawFormularza(&taxReturn)->NieotwarteFormularze()) {
        if (!NazwaZbioruDLLModulu(member.Formularz).isEmpty())
            aliases << member.Alias;
    }
    return aliases;
}

/// `income` is the field of the first revenue, which reaches the tax and most annexes.
void TypedAmount(benchmark::State& state, const char* name, int income, bool withAnnexes) {
    RunningProgram program;
    if (NazwaZbioruDLLModulu(QString("F_") + name).isEmpty())
        return state.SkipWithError("the form is not installed");

    QElapsedTimer opening;
    opening.start();
    TFormularz& taxReturn = program.Open(name);
    if (withAnnexes)
        program.Open(name, AllAnnexes(taxReturn));
    const auto openingTime = static_cast<double>(opening.nsecsElapsed());
    constexpr int manner = 6;
    constexpr int jointly = 2;
    Tick(taxReturn, manner, jointly);

    QElapsedTimer typing;
    typing.start();
    int amount = 50000;
    for ([[maybe_unused]] auto iteration : state)
        Type(taxReturn, income, QString::number(amount += 7));
    state.counters["ratio"] = {static_cast<double>(typing.nsecsElapsed()) / openingTime,
                               benchmark::Counter::kAvgIterations};
    state.counters["members"] = ZestawFormularza(&taxReturn)->IleOtwartych();
}

BENCHMARK_CAPTURE(TypedAmount, Pit37, "PIT37", 44, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TypedAmount, JointPit36WithEveryAnnex, "PIT36", 50, true)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const PrivateHome home;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
