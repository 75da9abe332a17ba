#include "seeds.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <unistd.h>

// Only the sanitizers' run time has this.
extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(void (*callback)()); // NOLINT(*-reserved-identifier)

namespace {

/// Far more than any trial takes, even under the sanitizers on a busy machine.
constexpr unsigned patienceInSeconds = 120;

/// Ready beforehand, because a dying process may not format or allocate.
std::array<char, 64> lastWords;

void NameSeed() {
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, lastWords.data(), std::strlen(lastWords.data()));
}

void Die(int signal) {
    NameSeed();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void NameSeedAtDeath() {
    std::signal(SIGALRM, Die);
    std::signal(SIGABRT, Die);
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(NameSeed);
    else
        std::signal(SIGSEGV, Die);
}

} // namespace

void StillWorking() {
    alarm(patienceInSeconds);
}

void ForEachSeed(int shortRound, const std::function<void(Dice&)>& trial) {
    const QString seeds = qEnvironmentVariable("VEXA_SEEDS", "1-" + QString::number(shortRound));
    NameSeedAtDeath();
    for (int seed = seeds.section('-', 0, 0).toInt(); seed <= seeds.section('-', -1).toInt(); ++seed) {
        std::snprintf(lastWords.data(), lastWords.size(), "Repeat with VEXA_SEEDS=%d\n", seed);
        StillWorking();
        Dice dice(seed);
        EXPECT_NO_THROW(trial(dice));
        if (testing::Test::HasFailure()) {
            NameSeed();
            break;
        }
    }
    alarm(0);
    lastWords = {};
}
